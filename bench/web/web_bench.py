#!/usr/bin/python3
"""The web edition's budgets, measured in headless Chromium (make web-bench):
- the whole first visit (every file the page and its service worker fetch), compressed as a server would
  send it (Brotli; WOFF2 and PNG files are compressed already): at most 600 KB;
- the first complete paint of the main window (its lists filled, its faces loaded, then a frame) against a
  static page showing the same first-screen texts in the same faces and styles: at most 1.3 times;
- a click on a ladder step until the page is laid out again: at most 4 ms, median of 100 clicks.
Each figure is printed on its own line with its budget; the command fails when one is over."""

import argparse
import contextlib
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser_test import start_browser, start_server  # noqa: E402

SIZE_BUDGET_KB = 600
PAINT_BUDGET_RATIO = 1.3
CLICK_BUDGET_MS = 4.0
RUNS = 7

# Resolves with the page's clock once the condition holds and one more frame has been drawn.
WAIT_PAINTED = """
var done = arguments[arguments.length - 1], ready = new Function(arguments[0]);
(function poll() {
  if (!ready()) { requestAnimationFrame(poll); return; }
  requestAnimationFrame(function () { requestAnimationFrame(function () { done(performance.now()); }); });
})();
"""
APP_READY = ("var l = document.querySelector('[data-window=Form1][data-control=\"List3(0)\"]');"
             "return document.fonts.status === 'loaded' && !!l && l.children.length > 0;")
STATIC_READY = "return document.readyState === 'complete' && document.fonts.status === 'loaded';"


def first_visit_kb(site):
    total = 0
    for path in pathlib.Path(site).rglob("*"):
        if not path.is_file() or "cli" in path.relative_to(site).parts:
            continue
        if path.name == "zanbarud-node" or path.name.endswith("LICENSE.txt"):
            continue
        data = path.read_bytes()
        total += len(data) if path.suffix in (".woff2", ".png") else len(brotli.compress(data, quality=11))
    return total / 1024


def verdict(within):
    return "within budget" if within else "over budget"


@contextlib.contextmanager
def fresh_browser(script_timeout):
    """Headless Chromium with a profile of its own, as on a first visit; it quits at the end."""
    with tempfile.TemporaryDirectory() as profile:
        driver = start_browser(profile, 1280, 900)
        try:
            driver.set_script_timeout(script_timeout)
            yield driver
        finally:
            driver.quit()


def open_painted(driver, address, page="", ready=APP_READY):
    """Opens the page and returns the page's clock once it is painted complete."""
    driver.get(address + page)
    return driver.execute_async_script(WAIT_PAINTED, ready)


def paint_time(address, page, ready):
    with fresh_browser(30) as driver:
        return open_painted(driver, address, page, ready)


def static_copy(site, address, folder):
    """The site's styles and faces with a page of the main window's first screen as plain markup."""
    with fresh_browser(30) as driver:
        open_painted(driver, address)
        desktop = driver.execute_script("return document.getElementById('desktop').outerHTML")
    shutil.copytree(site, folder, dirs_exist_ok=True)
    html = ('<!DOCTYPE html><html lang="ar" dir="rtl"><head><meta charset="utf-8">'
            '<link rel="preload" href="fonts/NotoSansArabicUI-Regular.woff2" as="font" type="font/woff2" crossorigin>'
            '<link rel="stylesheet" href="zanbarud.css"></head><body>' + desktop + "</body></html>")
    (pathlib.Path(folder) / "static.html").write_text(html, encoding="utf-8")


def click_median_ms(address):
    with fresh_browser(60) as driver:
        open_painted(driver, address)
        times = driver.execute_script("""
            var list = document.querySelector('[data-window=Form1][data-control="List3(0)"]');
            var times = [];
            for (var i = 0; i < 100; ++i) {
              var entry = list.children[(i * 7 + 1) % list.children.length];
              var start = performance.now();
              entry.dispatchEvent(new MouseEvent('click', {bubbles: true}));
              document.body.getBoundingClientRect();  // style and layout of the new figures
              times.push(performance.now() - start);
            }
            return times;""")
        return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--serve", required=True)
    options = parser.parse_args()
    over = False

    kb = first_visit_kb(options.site)
    over |= kb > SIZE_BUDGET_KB
    print(f"first visit: {kb:.1f} KB compressed (budget {SIZE_BUDGET_KB} KB) {verdict(kb <= SIZE_BUDGET_KB)}")

    with tempfile.TemporaryDirectory() as copy:
        server, address = start_server(options.site, options.serve)
        try:
            static_copy(options.site, address, copy)
        finally:
            server.kill()
        server, address = start_server(copy, options.serve)
        try:
            app, plain = [], []
            for _ in range(RUNS):  # alternating, so that a slow moment of the machine touches both
                app.append(paint_time(address, "", APP_READY))
                plain.append(paint_time(address, "static.html", STATIC_READY))
            ratio = statistics.median(app) / statistics.median(plain)
            over |= ratio > PAINT_BUDGET_RATIO
            print(f"first complete paint: {statistics.median(app):.0f} ms against {statistics.median(plain):.0f} ms "
                  f"for the static page, {ratio:.2f} times (budget {PAINT_BUDGET_RATIO} times) "
                  f"{verdict(ratio <= PAINT_BUDGET_RATIO)}")
            click = click_median_ms(address)
            over |= click > CLICK_BUDGET_MS
            print(f"ladder step click: {click:.2f} ms median of 100 (budget {CLICK_BUDGET_MS} ms) "
                  f"{verdict(click <= CLICK_BUDGET_MS)}")
        finally:
            server.kill()
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
