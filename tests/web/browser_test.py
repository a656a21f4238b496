#!/usr/bin/python3
"""The web edition in a real browser: a local server and headless Chromium play the sessions of
tests/scripts and tests/web/sessions by real clicks and keys on the page, and every figure the page shows is
compared with what the windows show in the same session on the native program (the expected outputs of
tests/scripts, or `zanbarud script` run now for the page's own sessions); so are what a copy leaves on the
clipboard and the texts a print lays out. Any console error or failed request fails the test. Screenshots
of every window stay in the screenshots folder given."""

import argparse
import base64
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.common.exceptions import NoSuchElementException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# The sessions played, and the properties the page shows (the others are the model's own business).
SESSIONS = ["road", "copy", "teacher", "print", "panels", "career"]
SHOWN_PROPERTIES = {"Value", "Visible", "Enabled"}
# A control's place in its container, read from its element in twips (15 a CSS pixel); checked in the page's
# own sessions only, since those of tests/scripts read places in the middle of slides, which the page's own
# clock reaches at other moments.
PLACE_PROPERTIES = {"Left", "Top"}


def start_server(site, serve_script):
    server = subprocess.Popen([sys.executable, serve_script, "--port", "0", "--quiet", "--site", site],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    match = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not match:
        server.kill()
        sys.exit("the server did not start: " + line)
    return server, match.group(0)


def start_browser(profile, width, height):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", f"--user-data-dir={profile}", f"--window-size={width},{height}",
                 "--lang=ar"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    def __init__(self, driver, address):
        self.driver = driver
        self.address = address
        self.problems = []
        self.checks = 0
        self.places = False
        self.first_visit = True

    def open(self):
        self.driver.get(self.address)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script(
                "var l=document.querySelector('[data-window=Form1][data-control=\"List3(0)\"]');"
                "return l && l.children.length > 0 && document.fonts.status === 'loaded';"))
        self.settle()

    def settle(self, seconds=0.15):
        time.sleep(seconds)

    def element(self, name):
        window, control = ("Form1", name) if "." not in name else name.split(".", 1)
        if control == "" or re.fullmatch(r"Form\d", name):
            return self.driver.find_element(By.CSS_SELECTOR, f'section[data-window="{name}"]')
        return self.driver.find_element(By.CSS_SELECTOR, f'[data-window="{window}"][data-control="{control}"]')

    def shown(self, name):
        return self.driver.execute_script("""
            var e = arguments[0], p = arguments[1];
            if (p === 'Visible') { for (var n = e; n; n = n.parentElement) if (n.classList.contains('zw-hidden')) return 'False'; return 'True'; }
            if (p === 'Enabled') return e.classList.contains('zw-disabled') ? 'False' : 'True';
            if (p === 'Left' || p === 'Top') return String(parseFloat(e.style[p.toLowerCase()]) * 15);
            if (p === 'Value') { var box = e.querySelector('input'); return (box ? box.checked : e.getAttribute('aria-pressed') === 'true') ? '1' : '0'; }
            if (e.tagName === 'SELECT') return e.selectedIndex >= 0 ? e.options[e.selectedIndex].textContent : '';
            if (e.getAttribute('role') === 'listbox') { var s = e.querySelector('[aria-selected=true]'); return s ? s.textContent : ''; }
            if (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') return e.value;
            if (e.tagName === 'SECTION') return e.querySelector('.zw-caption').textContent;
            var c = e.querySelector('span'); return (c && e.tagName === 'LABEL' ? c : e).textContent;
        """, *name)

    def do(self, line, answers):
        words = line.split(" ", 2)
        action, name = words[0], words[1] if len(words) > 1 else ""
        if action == "select":
            target = self.element(name)
            index = int(words[2])
            if target.tag_name == "select":
                target.click()
                options = target.find_elements(By.TAG_NAME, "option")
                self.driver.execute_script("arguments[0].scrollIntoView({block:'nearest'})", options[index])
                options[index].click()
            else:
                entry = target.find_elements(By.CSS_SELECTOR, '[role="option"]')[index]
                self.driver.execute_script("arguments[0].scrollIntoView({block:'nearest'})", entry)
                entry.click()
        elif action == "click":
            self.element(name).click()
        elif action == "dblclick":
            ActionChains(self.driver).double_click(self.element(name)).perform()
        elif action == "hover":
            ActionChains(self.driver).move_to_element_with_offset(self.element(name), 3, 3).perform()
        elif action == "type":
            field = self.element(name)
            field.send_keys(words[2].replace("\\b", Keys.BACKSPACE))
        elif action == "key":
            # A window's shortcut, pressed as the keyboard does it: "key Form1 Ctrl+K".
            keys = words[2].split("+")
            chain = ActionChains(self.driver)
            modifiers = {"Ctrl": Keys.CONTROL, "Alt": Keys.ALT}
            for modifier in keys[:-1]:
                chain = chain.key_down(modifiers[modifier])
            last = {"Esc": Keys.ESCAPE, "F1": Keys.F1}.get(keys[-1], keys[-1].lower())
            chain = chain.send_keys(last)
            for modifier in reversed(keys[:-1]):
                chain = chain.key_up(modifiers[modifier])
            chain.perform()
        elif action == "tick":
            # The page's own clock runs the timers, a tick a frame at most.
            ticks = int(words[2]) if len(words) > 2 else 1
            self.settle(max(0.8, ticks / 50 + 0.3))
        elif action == "answer":
            answers.append(words[1])
            return
        self.settle()
        self.answer_boxes(answers)

    def answer_boxes(self, answers):
        for _ in range(3):
            boxes = self.driver.find_elements(By.CSS_SELECTOR, ".zw-message")
            if not boxes:
                return
            reply = answers.pop(0) if answers else "no"
            buttons = boxes[0].find_elements(By.TAG_NAME, "button")
            wanted = {"yes": "نعم", "no": "لا"}[reply]
            chosen = [b for b in buttons if b.text == wanted] or buttons
            chosen[0].click()
            self.settle(0.3)

    def check(self, name, expected):
        control, _, prop = name.partition(".") if name.count(".") == 1 and not name.startswith("Form") else (name, "", "")
        if name.startswith("Form") and name.count(".") == 2:
            window, control, prop = name.split(".")
            control = window + "." + control
        elif name.startswith("Form") and name.count(".") == 1:
            head, tail = name.split(".")
            if tail in SHOWN_PROPERTIES or tail in ("Width", "Left", "Height", "Top"):
                control, prop = head, tail
            else:
                control, prop = name, ""
        place = self.places and prop in PLACE_PROPERTIES and not re.fullmatch(r"Form\d", control)
        if (prop and prop not in SHOWN_PROPERTIES and not place) or re.search(r"(^|\.)Timer\d", control):
            return  # a timer has no element
        self.checks += 1
        try:
            element = self.element(control)
        except NoSuchElementException:
            # The page makes a control's element only once the control comes into view: none is not shown.
            if prop == "Visible":
                element = None
            elif place:
                return  # out of view, it has no place on the page
            else:
                self.problems.append(f"{name}: the page has no element for it, the windows show {expected!r}")
                return
        shown = "False" if element is None else self.shown((element, prop))
        if place:
            if abs(float(shown) - float(expected)) >= 1:
                self.problems.append(f"{name}: the page places it at {shown}, the windows at {expected}")
            return
        if shown.replace("\r\n", "\n") != expected.replace("\\r\\n", "\n").replace("\\n", "\n"):
            self.problems.append(f"{name}: the page shows {shown!r}, the windows {expected!r}")


def expected_prints(expected_file):
    """The NAME<TAB>TEXT lines of a session's output, in order (side effects left out)."""
    side = ("message", "answer", "clipboard", "beep", "print-text", "print-new-page", "print-end", "open", "calculator",
            "exit")
    lines = []
    for line in expected_file.read_text(encoding="utf-8").splitlines():
        name, _, text = line.partition("\t")
        if name in side or name.endswith(".List") or re.match(r".*\.List\(\d+\)$", name):
            continue
        lines.append((name, text))
    return lines


def expected_effects(expected_file):
    """What the session copied, in order, the texts it printed (print-text lines) and the sheets they went on."""
    copies, printed, sheets = [], [], 1
    for line in expected_file.read_text(encoding="utf-8").splitlines():
        name, _, text = line.partition("\t")
        if name == "clipboard":
            copies.append(text.replace("\\t", "\t").replace("\\r\\n", "\r\n"))
        elif name == "print-text":
            printed.append(text.split("\t", 3)[3])
        elif name == "print-new-page":
            sheets += 1
    return copies, printed, sheets


def check_effects(page, expected):
    copies, printed, sheets = expected_effects(expected)
    if copies:
        page.checks += 1
        copied = page.driver.execute_async_script(
            "var done = arguments[0]; navigator.clipboard.readText().then(done, function (e) { done('!' + e); });")
        if copied.replace("\r\n", "\n") != copies[-1].replace("\r\n", "\n"):
            page.problems.append(f"the clipboard holds {copied!r}, the windows copied {copies[-1]!r}")
    if printed:
        page.checks += 1
        texts = page.driver.execute_script(
            "return Array.from(document.querySelectorAll('#print-page span')).map(function (s) { return s.textContent; })")
        if texts != printed:
            page.problems.append(f"the print page holds {texts!r}, the windows printed {printed!r}")
        laid_out = page.driver.execute_script("return document.querySelectorAll('#print-page .zw-print-sheet').length")
        if laid_out != sheets:
            page.problems.append(f"the print page has {laid_out} sheets, the windows printed {sheets}")


# What Chromium's accessibility tree says of some controls of the main window: the roles and names the window
# logic gives them (ui/accessible_roles, ui/accessible_names).
ACCESSIBLE = [('[data-control="Label2(7)"]', "note", "الصافي"), ('[data-control="List3(0)"]', "listbox", "الدرجة"),
              ('[data-control="Image5"]', "button", "طباعة"), ('[data-control="Combo3"]', "listbox", "القطاع")]


def accessible_node(driver, selector):
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
    backend = driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": node})["node"]["backendNodeId"]
    found = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"backendNodeId": backend, "fetchRelatives": False})
    ax = found["nodes"][0]
    properties = {p["name"]: p["value"].get("value") for p in ax.get("properties", [])}
    return ax.get("role", {}).get("value"), ax.get("name", {}).get("value"), properties


def check_accessibility(page, net):
    """The roles and names above, and the step's figures announced politely, its net salary among them."""
    page.driver.execute_cdp_cmd("Accessibility.enable", {})
    for selector, role, name in ACCESSIBLE:
        page.checks += 1
        seen_role, seen_name, _ = accessible_node(page.driver, selector)
        if seen_role != role or (name is not None and seen_name != name):
            page.problems.append(f"{selector} is a {seen_role} named {seen_name!r}, not a {role} named {name!r}")
    page.checks += 1
    _, _, live = accessible_node(page.driver, '[data-control="announcement"]')
    said = page.driver.execute_script("return document.querySelector('[data-control=announcement]').textContent")
    if live.get("live") != "polite" or f"الصافي {net}" not in said:
        page.problems.append(f"the live region ({live.get('live')}) says {said!r}, not the net salary {net}")


# Every frame the user sees with a border and a caption, drawn as the desktop's group box: the border's top
# edge (the frame's ::before) runs through the caption's box, which lies whole inside the frame, 8 pixels from
# its right-hand end, on the frame's own opaque background, so that the line stops at the caption.
FRAME_CAPTIONS = """
    var problems = [];
    document.querySelectorAll('section.zw-window:not(.zw-hidden) .zw-frame').forEach(function (frame) {
        var caption = frame.querySelector(':scope > .zw-frame-caption');
        var client = frame.closest('.zw-client').getBoundingClientRect();
        var f = frame.getBoundingClientRect();
        if (!frame.offsetParent || f.right <= client.left || f.left >= client.right || f.bottom <= client.top ||
            f.top >= client.bottom || !caption.textContent) return;
        var name = frame.dataset.window + '.' + frame.dataset.control;
        var c = caption.getBoundingClientRect(), edge = getComputedStyle(frame, '::before');
        var line = f.top + parseFloat(edge.top), seen = [];
        if (edge.content === 'none' || parseFloat(edge.borderTopWidth) < 1) seen.push('no border line');
        else if (!(c.top <= line && line + 2 <= c.bottom)) seen.push('its line at ' + (line - f.top) + ' misses its caption at ' + (c.top - f.top) + '..' + (c.bottom - f.top));
        if (c.top < f.top || c.left < f.left || c.bottom > f.bottom) seen.push('its caption is cut by the frame');
        if (Math.abs(f.right - 8 - c.right) > 0.5) seen.push('its caption ends ' + (f.right - c.right) + ' pixels from the right');
        var back = getComputedStyle(caption).backgroundColor;
        if (back !== getComputedStyle(frame).backgroundColor || /rgba|transparent/.test(back)) seen.push('its caption stands on ' + back);
        if (caption.scrollWidth > caption.clientWidth + 1 || caption.scrollHeight > caption.clientHeight + 1) seen.push('its caption overflows its box');
        if (seen.length) problems.push(name + ': ' + seen.join(', '));
    });
    return problems;"""


# Every label the user sees lays its caption out as the desktop's do: one line centred between its top and
# bottom, or wrapped lines from its top, all of them inside it (a table's rows are as tall as their texts).
LABEL_LINES = """
    var problems = [];
    document.querySelectorAll('section.zw-window:not(.zw-hidden) .zw-label').forEach(function (label) {
        var b = label.getBoundingClientRect(), client = label.closest('.zw-client').getBoundingClientRect();
        if (!label.offsetParent || !label.textContent.trim() || b.right <= client.left || b.left >= client.right ||
            b.bottom <= client.top || b.top >= client.bottom) return;
        var range = document.createRange();
        range.selectNodeContents(label);
        var t = range.getBoundingClientRect(), style = getComputedStyle(label);
        var top = b.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop);
        var bottom = b.bottom - parseFloat(style.borderBottomWidth) - parseFloat(style.paddingBottom);
        var name = label.dataset.window + '.' + label.dataset.control;
        if (!label.classList.contains('zw-wrap')) {
            if (Math.abs((t.top + t.bottom) / 2 - (top + bottom) / 2) > 1)
                problems.push(name + ': its line is not centred (' + (t.top - top) + ' from the top, ' + (bottom - t.bottom) + ' from the bottom)');
        } else if (Math.abs(t.top - top) > 1 || t.bottom > bottom + 1) {
            problems.push(name + ': its lines stand ' + (t.top - top) + '..' + (t.bottom - top) + ' in ' + (bottom - top) + ' pixels');
        }
    });
    return problems;"""


def check_labels(page):
    page.checks += 1
    page.problems += [f"label {p}" for p in page.driver.execute_script(LABEL_LINES)]


def check_frames(page):
    page.checks += 1
    page.problems += [f"frame {p}" for p in page.driver.execute_script(FRAME_CAPTIONS)]


def png_rows(png):
    """The rows of an 8-bit RGB or RGBA PNG (what Chromium's screenshots are), as bytes."""
    pos, data, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(png):
        size = int.from_bytes(png[pos:pos + 4], "big")
        kind, body = png[pos + 4:pos + 8], png[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b"IHDR":
            width, height, channels = int.from_bytes(body[:4], "big"), int.from_bytes(body[4:8], "big"), {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            data += body
    raw, stride, rows, previous = zlib.decompress(data), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            p = a + b - c
            guess = [0, a, b, (a + b) // 2, a if abs(p - a) <= min(abs(p - b), abs(p - c)) else b if abs(p - b) <= abs(p - c) else c][kind]
            line[x] = (line[x] + guess) & 255
        rows.append(bytes(line))
        previous = line
    return rows


def pixels_inside(driver, element, inset):
    """What the page shows inside an element, `inset` pixels in from its edges."""
    box = driver.execute_script("var r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", element)
    clip = {"x": box[0] + inset, "y": box[1] + inset, "width": box[2] - 2 * inset, "height": box[3] - 2 * inset, "scale": 1}
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip})
    return png_rows(base64.b64decode(shot["data"]))


def check_hover_frame(page):
    """The hover frame over a picture button is a ring that leaves the picture inside it as it was."""
    page.open()
    icon = page.element("Image5")
    before = pixels_inside(page.driver, icon, 3)
    page.do("hover Image5", [])
    shown = page.shown((page.element("Shape6"), "Visible"))
    page.checks += 1
    if shown != "True":
        page.problems.append("no hover frame over the print icon")
    elif pixels_inside(page.driver, icon, 3) != before:
        page.problems.append("the hover frame covers the print icon")


def check_picture_corner(page, name):
    """A picture lets the window show through around its image, as at the rounded corner of a page's tab."""
    picture = page.element(name)
    corner = page.driver.execute_script(
        "var r = arguments[0].getBoundingClientRect(); return [r.left, r.top];", picture)
    shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
        "x": corner[0], "y": corner[1], "width": 1, "height": 1, "scale": 1}})
    seen = tuple(png_rows(base64.b64decode(shot["data"]))[0][:3])
    back = page.driver.execute_script(
        "return getComputedStyle(arguments[0].closest('.zw-client')).backgroundColor", picture)
    page.checks += 1
    if "rgb(%d, %d, %d)" % seen != back:
        page.problems.append(f"{name} shows {seen} at its corner, not the window's {back}")


# The face the desktop shows these texts in (tests/qt/incentives_table_test.cpp holds the incentives table's):
# a long text in the reading face where its lines fit the cell, else, as the about window's note, in the
# control face.
READING_FACE, CONTROL_FACE = "Noto Naskh Arabic", "Noto Sans Arabic UI"
LABEL_FACES = {
    "form2_about": [("Form2.Label4", CONTROL_FACE), ("Form2.Label7", CONTROL_FACE)],
    "form4_incentives": [("Form4.Conditions1(0)", READING_FACE), ("Form4.RowName(1)", READING_FACE),
                         ("Form4.Beneficiaries12(1)", READING_FACE), ("Form4.Amount1(0)", CONTROL_FACE),
                         ("Form4.RowName(2)", CONTROL_FACE)],
}


def check_faces(page, shot):
    """The texts in the faces the desktop shows them in, the faces loaded."""
    for name, face in LABEL_FACES.get(shot, []):
        page.checks += 1
        seen = page.driver.execute_script("""
            var style = getComputedStyle(arguments[0]);
            var font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
            return [style.fontFamily.split(',')[0].replace(/"/g, ''), document.fonts.check(font)];""",
                                          page.element(name))
        if seen != [face, True]:
            page.problems.append(f"{name} is shown in {seen[0]} (loaded: {seen[1]}), not in {face}")


def check_bundled_faces(page):
    """Every character the windows show is drawn in one of the page's own faces: a character they lack would be
    drawn in whatever face the system offers (another on each machine, not the desktop's), found by a lookup on
    the page's thread as the first screen is laid out."""
    driver = page.driver
    driver.execute_cdp_cmd("DOM.enable", {})
    driver.execute_cdp_cmd("CSS.enable", {})
    root = driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1})["root"]["nodeId"]
    system = {}
    for node in driver.execute_cdp_cmd("DOM.querySelectorAll", {"nodeId": root, "selector": "#desktop *"})["nodeIds"]:
        page.checks += 1
        for font in driver.execute_cdp_cmd("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]:
            if not font["isCustomFont"]:
                system[font["familyName"]] = system.get(font["familyName"], 0) + font["glyphCount"]
    if system:
        page.problems.append(f"glyphs drawn in system faces, not the bundled ones: {system}")


def check_first_visit(page):
    """On a first visit the reading face is not fetched before the main window's first paint, which has no
    text in it. (Later visits take it from the browser's memory at once, for nothing.)"""
    page.checks += 1
    early = page.driver.execute_script("""
        var paint = performance.getEntriesByName('first-contentful-paint')[0];
        return performance.getEntriesByType('resource').filter(function (e) {
            return /NotoNaskh/.test(e.name) && (!paint || e.startTime < paint.startTime); }).map(function (e) {
            return e.name.split('/').pop() + ' at ' + Math.round(e.startTime) + ' ms, the first paint at ' +
                (paint ? Math.round(paint.startTime) : 'none'); });""")
    if early:
        page.problems.append(f"the reading face is fetched before the first paint: {early}")


FOCUS_COLOUR = (235, 110, 0)  # ui/focus_mark


def check_focus_mark(page, name):
    """The focus mark round a field with rounded corners is the desktop's square ring: its four corners are
    of the mark's colour, and the pixel between it and the field is not."""
    field = page.element(name)
    field.click()
    page.settle()
    box = page.driver.execute_script(
        "var r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", field)
    margin = 6
    shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
        "x": box[0] - margin, "y": box[1] - margin, "width": box[2] + 2 * margin, "height": box[3] + 2 * margin,
        "scale": 1}})
    png = base64.b64decode(shot["data"])
    rows, width, channels = png_rows(png), int.from_bytes(png[16:20], "big"), {2: 3, 6: 4}[png[25]]
    pixel = lambda x, y: tuple(rows[y][x * channels:x * channels + 3])
    near = lambda c: sum(abs(a - b) for a, b in zip(c, FOCUS_COLOUR)) < 60
    marked = [(x, y) for y in range(len(rows)) for x in range(width) if near(pixel(x, y))]
    page.checks += 1
    if not marked:
        page.problems.append(f"no focus mark round {name}")
        return
    left, right = min(x for x, _ in marked), max(x for x, _ in marked)
    top, bottom = min(y for _, y in marked), max(y for _, y in marked)
    corners = [pixel(x, y) for x, y in [(left, top), (right, top), (left, bottom), (right, bottom)]]
    if not all(near(c) for c in corners):
        page.problems.append(f"the focus mark round {name} has round corners: {corners}")
    if near(pixel(margin - 1, len(rows) // 2)):
        page.problems.append(f"the focus mark touches {name}")


# The tables' context menus as the desktop gives them (ui/table_menu): None stands for the separator.
LADDER_MENU = ["معاينة قبل الطباعة", "حفظ كملف PDF", "نسخ السلم", None, "المسار الوظيفي والبحث بالراتب"]
CAREER_TABLE_MENU = ["معاينة قبل الطباعة", "حفظ كملف PDF", "نسخ الجدول"]


def open_table_menu(page, element):
    """The entries of the menu a right click on the element opens, with the menu's element."""
    ActionChains(page.driver).context_click(element).perform()
    page.settle()
    menus = page.driver.find_elements(By.CSS_SELECTOR, ".zw-menu")
    if not menus:
        return [], None
    entries = [None if e.get_attribute("role") == "separator" else e.text
               for e in menus[0].find_elements(By.CSS_SELECTOR, "[role=menuitem], [role=separator]")]
    return entries, menus[0]


def choose(page, menu, text):
    next(e for e in menu.find_elements(By.CSS_SELECTOR, "[role=menuitem]") if e.text == text).click()
    page.settle(0.3)


def check_menu_keys(page, element, shots):
    """A menu opens as the desktop's, to the left of the pointer (the element's middle), no entry chosen; the
    arrow keys choose among its entries and Esc closes it, the focus back on the table."""
    _, menu = open_table_menu(page, element)
    page.checks += 1
    if menu is None:
        page.problems.append("no menu opens on the ladder")
        return
    page.driver.save_screenshot(str(shots / "form1_ladder_menu.png"))
    where = page.driver.execute_script("""
        var m = arguments[0].getBoundingClientRect(), e = arguments[1].getBoundingClientRect();
        return [m.right - (e.left + e.width / 2), m.top - (e.top + e.height / 2)];""", menu, element)
    if max(abs(where[0]), abs(where[1])) > 1:
        page.problems.append(f"the menu's top right-hand corner stands {where} from the pointer")
    chosen = lambda: page.driver.execute_script(
        "var c = document.querySelector('.zw-menu .zw-chosen'); return c && c.textContent;")
    seen = [chosen()]
    for key in [Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.ARROW_UP]:
        ActionChains(page.driver).send_keys(key).perform()
        seen.append(chosen())
    commands = [e for e in LADDER_MENU if e is not None]
    if seen != [None, commands[0], commands[1], commands[0], commands[-1]]:
        page.problems.append(f"the arrow keys choose {seen} in the ladder's menu")
    ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
    page.settle()
    if page.driver.find_elements(By.CSS_SELECTOR, ".zw-menu"):
        page.problems.append("Esc leaves the menu open")
    elif page.driver.execute_script("return document.activeElement !== arguments[0]", element):
        page.problems.append("the focus is not back on the ladder once its menu is closed")


def check_table_menus(page, shots):
    """The ladder's menu opens the career window; a table of that window has its own menu, which prints."""
    page.open()
    check_menu_keys(page, page.element("List3(1)"), shots)
    entries, menu = open_table_menu(page, page.element("List3(1)"))
    if entries != LADDER_MENU:
        page.problems.append(f"the ladder's menu holds {entries!r}, the windows give it {LADDER_MENU!r}")
        return
    choose(page, menu, LADDER_MENU[-1])
    if page.shown((page.element("Form6"), "Visible")) != "True":
        page.problems.append("the ladder menu's last command does not open the career window")
        return
    rows = page.driver.execute_script("""
        return Array.from(document.querySelectorAll('[data-window=Form6][role=listbox]')).find(function (e) {
            return /^List2\\(/.test(e.dataset.control) && !e.closest('.zw-hidden'); });""")
    if rows is None:
        page.problems.append("the career window shows none of its projection's columns")
        return
    entries, menu = open_table_menu(page, rows)
    page.driver.save_screenshot(str(shots / "form6_table_menu.png"))
    if entries != CAREER_TABLE_MENU:
        page.problems.append(f"the career table's menu holds {entries!r}, the windows give it {CAREER_TABLE_MENU!r}")
        return
    choose(page, menu, CAREER_TABLE_MENU[0])
    printed = page.driver.execute_script("return document.querySelectorAll('#print-page span').length")
    if printed == 0:
        page.problems.append("the career table's preview prints nothing")


def check_ctrl_keys(page):
    """A Ctrl letter in a field types its control character through the field's key hook, as on the desktop:
    a number field's filter refuses Ctrl+V with a beep and nothing is pasted, a field without a filter
    pastes, and Ctrl+P and Ctrl+K from inside a field are still the window's shortcuts."""
    page.open()
    driver = page.driver
    driver.execute_script("ZW.beeps = 0; var beep = ZW.beep; ZW.beep = function () { ZW.beeps++; beep(); };")
    driver.execute_async_script(
        "var done = arguments[0]; navigator.clipboard.writeText('77').then(function () { done(); }, done);")

    def press(name, letter):
        """The field's text before and after Ctrl+letter in it, and the beeps it gave."""
        field = page.element(name)
        before = driver.execute_script("return arguments[0].value", field)
        beeps = driver.execute_script("return ZW.beeps")
        ActionChains(driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()
        page.settle()
        return before, driver.execute_script("return arguments[0].value", field), \
            driver.execute_script("return ZW.beeps") - beeps

    # The start-up panel's first percentage takes figures alone (its click empties it).
    page.do("click Text8", [])
    page.checks += 1
    before, after, beeps = press("Text8", "v")
    if after != before or beeps != 1:
        page.problems.append(f"Ctrl+V in a number field leaves {after!r} (was {before!r}) with {beeps} beeps, "
                             "the desktop refuses it with one beep")
    page.checks += 1
    _, _, beeps = press("Text8", "p")
    if beeps or not driver.find_elements(By.CSS_SELECTOR, ".zw-message"):
        page.problems.append(f"Ctrl+P in a number field gives {beeps} beeps and no print question")
    page.answer_boxes(["no"])
    # The leave panel's basic salary takes any text.
    page.do("click Option1(7)", [])
    page.do("tick Timer1 30", [])
    page.do("click Text6", [])
    page.checks += 1
    press("Text6", "a")
    _, after, beeps = press("Text6", "v")
    if after != "77" or beeps:
        page.problems.append(f"Ctrl+A, Ctrl+V in a field without a filter leave {after!r} with {beeps} beeps")
    page.checks += 1
    _, _, beeps = press("Text6", "k")
    career = driver.find_elements(By.CSS_SELECTOR, 'section[data-window="Form6"]')
    if beeps or not career or page.shown((career[0], "Visible")) != "True":
        page.problems.append(f"Ctrl+K in a field gives {beeps} beeps and does not open the career window")


def check_wide_window(page, window):
    """A window wider than a phone's page shows its right-hand edge, where it starts, and the page scrolls
    left to its left-hand edge."""
    page.checks += 1
    edges = page.driver.execute_script("""
        var page = document.scrollingElement, w = document.querySelector('section[data-window=' + arguments[0] + ']');
        var start = w.getBoundingClientRect();
        page.scrollLeft = -page.scrollWidth;
        var end = w.getBoundingClientRect();
        page.scrollLeft = 0;
        return [start.right, page.clientWidth, start.width, end.left];""", window)
    right, view, width, left = edges
    if width <= view:
        page.problems.append(f"{window} ({width} pixels) is no wider than the phone's page ({view})")
    elif abs(right - view) > 1 or abs(left) > 1:
        page.problems.append(f"{window} shows its right-hand edge at {right} of {view} pixels, and its left-hand "
                             f"one at {left} once scrolled")


def failed_requests(driver):
    return driver.execute_script("""
        return performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
            .filter(function (e) { return e.responseStatus >= 400; })
            .map(function (e) { return e.name + ' ' + e.responseStatus; });""")


def play(page, script, expected, shots, session):
    page.open()
    if page.first_visit:
        check_first_visit(page)
        page.first_visit = False
    prints = expected_prints(expected)
    answers = []
    for line in script.read_text(encoding="utf-8").splitlines():
        line = line.rstrip("\r")
        if not line or line.startswith("#"):
            continue
        if line.startswith("print"):
            for name in line.split()[1:]:
                while prints and prints[0][0] != name:
                    prints.pop(0)
                if prints:
                    page.check(name, prints.pop(0)[1])
            continue
        page.do(line, answers)
        if line.startswith("tick"):
            check_frames(page)  # the panels and windows at rest
    check_effects(page, expected)
    if session == "road":
        nets = [text for name, text in expected_prints(expected) if name == "Label2(7)"]
        check_accessibility(page, nets[-1])
    page.problems += [f"failed request: {r}" for r in failed_requests(page.driver)]
    page.driver.save_screenshot(str(shots / f"{session}.png"))


def console_errors(driver):
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def check_head(page):
    """The page names its tab icons in its markup, and links its web manifest once the first screen is shown."""
    page.open()
    page.settle(0.3)
    links = page.driver.execute_script(
        "return Array.from(document.querySelectorAll('link[rel=manifest], link[rel=icon]'),"
        " function (l) { return [l.rel, l.getAttribute('href')]; })")
    if ["manifest", "manifest.webmanifest"] not in links:
        page.problems.append(f"no web manifest linked once the first screen is shown: {links}")
    if not any(rel == "icon" for rel, _ in links):
        page.problems.append("the page names no icon, and the browser asks for /favicon.ico")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--scripts", required=True)
    parser.add_argument("--serve", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--sessions", required=True, help="the page's own sessions, played on --native too")
    parser.add_argument("--native", required=True, help="the native program")
    options = parser.parse_args()
    shots = pathlib.Path(options.screenshots)
    shots.mkdir(parents=True, exist_ok=True)
    expected_dir = tempfile.TemporaryDirectory()
    sessions = [(name, pathlib.Path(options.scripts) / f"{name}.txt", pathlib.Path(options.scripts) / f"{name}.expected")
                for name in SESSIONS]
    for script in sorted(pathlib.Path(options.sessions).glob("*.txt")):
        expected = pathlib.Path(expected_dir.name) / f"{script.stem}.expected"
        with open(expected, "wb") as out:
            subprocess.run([options.native, "script", str(script)], stdout=out, check=True)
        sessions.append((script.stem, script, expected))
    server, address = start_server(options.site, options.serve)
    failures = []
    passed = 0
    try:
        with tempfile.TemporaryDirectory() as profile:
            driver = start_browser(profile, 1280, 900)
            try:
                page = Page(driver, address)
                driver.execute_cdp_cmd("Browser.grantPermissions", {
                    "origin": address.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
                for session, script, expected in sessions:
                    page.problems, page.checks = [], 0
                    page.places = script.parent == pathlib.Path(options.sessions)
                    play(page, script, expected, shots, session)
                    errors = console_errors(driver)
                    problems = page.problems + [f"console: {e}" for e in errors]
                    if page.checks == 0:
                        problems.append("no figure of the session was checked on the page")
                    if problems:
                        failures.append((session, problems))
                    else:
                        passed += 1
                    print(f"{session}: {page.checks} figures checked, {len(problems)} problems", flush=True)
                # Every window as the user sees it: the main one, its drawer, the secondary windows, the
                # narrow layout.
                for shot, steps in [("form1", []), ("form1_notes", ["click Image2(1)", "tick Timer2 40"]),
                                    ("form2_about", ["click Image4"]), ("form3_misc", ["click Label30"]),
                                    ("form4_incentives", ["click Label31"]),
                                    ("form5_teacher_level", ["select Combo3 1", "select Combo2 1", "click Command2"]),
                                    ("form6_career", ["key Form1 Ctrl+K"])]:
                    page.open()
                    for step in steps:
                        page.do(step, [])
                    page.settle(0.5)
                    driver.save_screenshot(str(shots / f"{shot}.png"))
                    page.problems = []
                    check_frames(page)
                    check_labels(page)
                    check_faces(page, shot)
                    check_bundled_faces(page)
                    if shot == "form1":
                        check_focus_mark(page, "Text16")
                    if shot == "form4_incentives":
                        check_picture_corner(page, "Form4.tab_Image1(1)")
                    # The window just opened has the keyboard's focus, on one of its own controls.
                    window = "Form" + shot[4]
                    focused = driver.execute_script(
                        "var c = document.activeElement.closest('[data-control]'); return c && c.dataset.window")
                    if focused != window:
                        page.problems.append(f"the focus is in {focused}, not in {window}")
                    failures += [(shot, page.problems)] if page.problems else []
                page.problems = []
                check_table_menus(page, shots)
                failures += [("table_menus", page.problems)] if page.problems else []
                page.problems = []
                check_ctrl_keys(page)
                failures += [("ctrl_keys", page.problems)] if page.problems else []
                page.problems = []
                check_hover_frame(page)
                driver.save_screenshot(str(shots / "form1_hover.png"))
                failures += [("form1_hover", page.problems)] if page.problems else []
                page.problems = []
                check_head(page)
                failures += [("head", page.problems)] if page.problems else []
                driver.set_window_size(420, 860)
                page.open()
                narrow = page.driver.execute_script(
                    "return document.querySelector('section[data-window=Form1] .zw-client').offsetWidth")
                driver.save_screenshot(str(shots / "form1_narrow.png"))
                if narrow > 420:
                    failures.append(("narrow", [f"a phone's page starts {narrow} pixels wide"]))
                page.problems = []
                for shot, step in [("form3_misc_narrow", "click Label30"), ("form4_incentives_narrow", "click Label31")]:
                    page.open()
                    page.do(step, [])
                    page.settle(0.5)
                    driver.save_screenshot(str(shots / f"{shot}.png"))
                    check_wide_window(page, "Form" + shot[4])
                failures += [("narrow", page.problems)] if page.problems else []
                errors = [f"console: {e}" for e in console_errors(driver)]
                errors += [f"failed request: {r}" for r in failed_requests(driver)]
                if errors:
                    failures.append(("windows", errors))
                else:
                    passed += 1
            finally:
                driver.quit()
    finally:
        server.kill()
    for session, problems in failures:
        print(f"{session}:")
        for p in problems:
            print("  " + p)
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
