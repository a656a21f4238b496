// The page's half of the DOM binding (src/web/dom.cpp calls these): elements by number, and the user's
// gestures sent back to the WebAssembly module as they happen. It decides nothing: what a gesture does is
// the control model's business, and a change made from code never comes back as a gesture.
var ZW = {
  nodes: [null],
  desktop: null,
  // Gesture codes, as web/dom.hpp numbers them.
  G: { click: 1, dblclick: 2, move: 3, item: 4, itemDbl: 5, scroll: 6, key: 7, setText: 9, choose: 10,
       close: 11, tab: 12, shortcut: 13, copy: 14, menu: 15, selection: 16 },

  // A new element with its starting classes, style and attributes (`fresh`, from the batch).
  make: function (id, parent, tag, fresh) {
    var element = document.createElement(tag);
    if (fresh.classes) element.className = fresh.classes;
    if (fresh.style) element.style.cssText = fresh.style;
    for (var i = 0; i < fresh.attributes.length; i += 2) element.setAttribute(fresh.attributes[i], fresh.attributes[i + 1]);
    element.zwId = id;
    if (parent) ZW.nodes[parent].appendChild(element);
    else if (ZW.batch) ZW.batch.windows.push(element);
    else ZW.desktop.appendChild(element);
    ZW.nodes[id] = element;
  },
  drop: function (id) {
    var element = ZW.nodes[id];
    if (element && element.parentNode) element.parentNode.removeChild(element);
    ZW.nodes[id] = null;
  },
  // A batch of changes from web/dom.cpp: the new elements' starting state, then each operation's code and
  // numbers in `numbers`, their texts in order in `texts`. Windows made by the batch go on the page at its
  // end, built whole, since changes to elements off the page cost no style work each; focus and scrolling
  // wait for them to be there.
  run: function (numbers, texts) {
    var n = 0, t = 0, count = numbers.length;
    var next = function () { return numbers[n++]; };
    var text = function () { return texts[t++]; };
    var batch = ZW.batch = { windows: [], after: [] };
    // First the starting state of the elements the batch makes.
    var fresh = [], made = next();
    for (var f = 0; f < made; ++f) fresh.push({ attributes: numbers[n++] });
    for (f = 0; f < made; ++f) {
      var slot = fresh[f], pairs = [];
      slot.classes = text(); slot.style = text();
      for (var p = 0; p < slot.attributes; ++p) pairs.push(text(), text());
      slot.attributes = pairs;
    }
    var later = function (f, id, a, b) { batch.after.push(function () { f(id, a, b); }); };
    while (n < count) {
      var op = next(), id = next(), e = ZW.nodes[id];
      switch (op) {
        case 1: var parent = next(); ZW.make(id, parent, text(), fresh[next()]); break;
        case 2: ZW.drop(id); break;
        case 3: e.style.setProperty(text(), text()); break;
        case 4: e.setAttribute(text(), text()); break;
        case 5: e.removeAttribute(text()); break;
        case 6: e.classList.toggle(text(), !!next()); break;
        case 7: ZW.setText(id, text()); break;
        case 8: ZW.place(id, next(), next(), next(), next()); break;
        case 9: ZW.listen(id, text()); break;
        case 10: later(ZW.focus, id); break;
        case 11: var start = next(), length = next(); ZW.setField(id, text(), start, length); break;
        case 12: var entries = next(), joined = text(); ZW.setEntries(id, entries ? joined.split("\n") : []); break;
        case 13: var added = next(), lines = text(); ZW.appendEntries(id, added > 1 ? lines.split("\n") : [lines]); break;
        case 14: ZW.selectEntry(id, next()); break;
        case 15: later(ZW.scrollTo, id, next(), next()); break;
        case 16: e.checked = !!next(); break;
        case 17: e.zwClose = ZW.nodes[next()]; e.zwClient = ZW.nodes[next()]; break;
        case 18: ZW.tableMenu(id, text().split("\n")); break;
        default: throw new Error("unknown page operation " + op);
      }
    }
    ZW.batch = null;
    for (var w = 0; w < batch.windows.length; ++w) ZW.desktop.appendChild(batch.windows[w]);
    for (var a = 0; a < batch.after.length; ++a) batch.after[a]();
  },
  // The texts of a batch, each ended by a NUL.
  decode: function (bytes) {
    if (!ZW.decoder) ZW.decoder = new TextDecoder();
    var texts = ZW.decoder.decode(bytes).split("\0");
    texts.pop();
    return texts;
  },
  // The page's size, read again only after it changed: reading it between changes of the DOM would lay the
  // page out each time.
  viewport: function () {
    if (!ZW.size) ZW.size = [document.documentElement.clientWidth, document.documentElement.clientHeight];
    return ZW.size;
  },

  // The faces by the numbers web_text_measure.cpp gives them: the control face and the reading face.
  FACES: ['"Noto Sans Arabic UI"', '"Noto Naskh Arabic"'],
  // After either face, the face of the Latin letters and signs they lack (web/style.hpp, zanbarud.css).
  FALLBACK: ', "DejaVu Sans", sans-serif',
  // The width of a line of text in a face, for the page's text measure (web_text_measure.cpp). The reading
  // face is not loaded before the first screen is painted (loadReadingFace); until it is there, a text in it
  // measures wider than any line, and the module lays such texts out again once it has come.
  textWidth: function (text, face, pixels, bold) {
    var font = (bold ? "bold " : "") + pixels + "px " + ZW.FACES[face];
    if (face && !ZW.readingFace) {
      ZW.readingFaceAwaited = true;
      if (ZW.painted) ZW.loadReadingFace();
      return Infinity;
    }
    // Every repaint of a panel fits the same captions again: each width is measured once, until a face
    // finishes loading and widths may change.
    var key = font + "\n" + text, width = ZW.widths.get(key);
    if (width !== undefined) return width;
    if (!ZW.measure) {
      ZW.measure = document.createElement("canvas").getContext("2d");
      ZW.measure.direction = "rtl";
      document.fonts.addEventListener("loadingdone", function () { ZW.widths.clear(); });
    }
    if (ZW.measureFont !== font) { ZW.measure.font = font + ZW.FALLBACK; ZW.measureFont = font; }
    width = ZW.measure.measureText(text).width;
    ZW.widths.set(key, width);
    return width;
  },
  widths: new Map(),
  // The reading face, for the long texts of the secondary windows and the notes: fetched once the first
  // screen is painted, so that it does not compete with it, when the page is idle or as soon as a text asks
  // for it, so that it is there before a window that needs it opens.
  loadReadingFace: function () {
    if (ZW.readingFaceLoading) return;
    ZW.readingFaceLoading = true;
    Promise.all([document.fonts.load("11px " + ZW.FACES[1]), document.fonts.load("bold 11px " + ZW.FACES[1])])
      .then(function () {
        ZW.readingFace = true;
        document.documentElement.style.setProperty("--zw-reading-face", ZW.FACES[1]);
        if (ZW.readingFaceAwaited) Module._zw_faces_loaded();
      }, function () {});
  },
  // A caption: CR LF breaks the line as on the desktop.
  setText: function (id, text) {
    var element = ZW.nodes[id];
    var target = element.zwCaption || element;
    target.textContent = text.replace(/\r\n/g, "\n");
  },
  place: function (id, l, t, w, h) {
    var s = ZW.nodes[id].style;
    s.left = l + "px"; s.top = t + "px"; s.width = w + "px"; s.height = h + "px";
  },
  // The first focus waits until the first screen has been laid out in its faces: focusing lays the page out
  // at once, and a layout made before the faces have come is thrown away.
  focus: function (id) {
    if (!ZW.shown) { ZW.firstFocus = id; return; }
    var e = ZW.nodes[id];
    if (e) (e.zwFocus || e).focus();
  },
  firstScreenShown: function () {
    ZW.shown = true;
    if (ZW.firstFocus) ZW.focus(ZW.firstFocus);
    ZW.afterFirstPaint(function () {
      ZW.painted = true;
      ZW.whenIdle(ZW.loadReadingFace);
    });
    ZW.linkManifest();
    ZW.keepOffline();
  },

  // True when the binding leaves the event to the browser (a key its field let through).
  send: function (id, kind, a, b) { return Module._zw_gesture(id, kind, a | 0, b | 0, 0) !== 0; },
  sendText: function (id, kind, text) {
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    Module._zw_gesture(id, kind, 0, 0, buffer);
    _free(buffer);
  },

  // Code points before a UTF-16 offset: the model counts characters, the browser UTF-16 units.
  points: function (text, units) { return Array.from(text.slice(0, units)).length; },
  units: function (text, points) { return Array.from(text).slice(0, points).join("").length; },

  setField: function (id, text, start, length) {
    var field = ZW.nodes[id];
    field.value = text.replace(/\r\n/g, "\n");
    if (document.activeElement === field) {
      var from = ZW.units(text, start), to = ZW.units(text, start + length);
      field.setSelectionRange(from, to);
    }
  },

  entryTag: function (list) { return list.tagName === "SELECT" ? "option" : "div"; },
  makeEntry: function (list, text) {
    var entry = document.createElement(ZW.entryTag(list));
    entry.setAttribute("role", "option");
    // A row of a list with an amount column: its label and its amount, each in a column of its own.
    var tab = list.tagName === "SELECT" ? -1 : text.indexOf("\t");
    if (tab < 0) {
      entry.textContent = text;
    } else {
      var label = document.createElement("span"), amount = document.createElement("span");
      label.textContent = text.slice(0, tab); amount.textContent = text.slice(tab + 1);
      entry.append(label, amount);
    }
    if (list.tagName !== "SELECT") entry.setAttribute("aria-selected", "false");
    return entry;
  },
  setEntries: function (id, texts) {
    var list = ZW.nodes[id];
    var fragment = document.createDocumentFragment();
    for (var i = 0; i < texts.length; ++i) fragment.appendChild(ZW.makeEntry(list, texts[i]));
    list.replaceChildren(fragment);
    list.zwSelected = -1;
  },
  // A drop-down keeps its selection as the module set it: adding an option would select the first.
  appendEntries: function (id, texts) {
    var list = ZW.nodes[id];
    for (var i = 0; i < texts.length; ++i) list.appendChild(ZW.makeEntry(list, texts[i]));
    if (list.tagName === "SELECT") list.selectedIndex = list.zwSelected === undefined ? -1 : list.zwSelected;
  },
  selectEntry: function (id, index) {
    var list = ZW.nodes[id];
    if (list.tagName === "SELECT") { list.selectedIndex = index; list.zwSelected = index; return; }
    var old = list.children[list.zwSelected];
    if (old) { old.setAttribute("aria-selected", "false"); old.classList.remove("zw-selected"); }
    var entry = list.children[index];
    if (entry) { entry.setAttribute("aria-selected", "true"); entry.classList.add("zw-selected"); }
    list.zwSelected = index;
    if (entry && entry.id === "") entry.id = "zw-entry-" + id + "-" + index;
    if (entry) list.setAttribute("aria-activedescendant", entry.id); else list.removeAttribute("aria-activedescendant");
  },
  scrollTo: function (id, top, row) {
    var list = ZW.nodes[id];
    list.zwRow = row;
    var y = top * row;
    // The position last set or scrolled to, not scrollTop: reading that lays the page out.
    if (Math.abs((list.zwTop || 0) - y) >= 1) { list.zwScrolledByCode = y; list.scrollTop = y; list.zwTop = y; }
  },

  // Gestures by kind of control.
  listen: function (id, kind) {
    var e = ZW.nodes[id];
    var send = function (g, a, b) { return function (event) { event.stopPropagation(); ZW.send(id, g, a, b); }; };
    if (kind === "window") {
      e.zwClose.addEventListener("click", send(ZW.G.close));
      e.addEventListener("mousemove", function (event) { if (event.target === e.zwClient) ZW.send(id, ZW.G.move); });
      e.addEventListener("keydown", function (event) {
        if (event.key !== "Tab") return;
        event.preventDefault();
        var focused = document.activeElement;
        while (focused && focused.zwId === undefined) focused = focused.parentNode;
        ZW.send(focused ? focused.zwId : 0, ZW.G.tab, event.shiftKey ? 1 : 0);
      });
      return;
    }
    if (kind !== "shape") e.addEventListener("mousemove", send(ZW.G.move));
    if (kind === "text") {
      e.addEventListener("keydown", function (event) {
        var code = 0, ctrlAlone = 0;
        if (event.altKey || event.isComposing) return;
        if (event.ctrlKey || event.metaKey) {
          // Ctrl with a letter types that letter's control character (Ctrl+V is 22), which the field's filter
          // may refuse; the browser copies, pastes or cuts only when the field leaves the key to it. Other
          // Ctrl keys are the browser's.
          if (!/^Key[A-Z]$/.test(event.code)) return;
          code = event.code.charCodeAt(3) - 64;
          ctrlAlone = event.shiftKey ? 0 : 1;
        } else if (event.key === "Backspace") code = 8;
        else if (event.key === "Enter") code = 13;
        else if (event.key.length > 0 && Array.from(event.key).length === 1) code = event.key.codePointAt(0);
        if (!code) return;
        var v = e.value;
        var start = ZW.points(v, e.selectionStart), end = ZW.points(v, e.selectionEnd);
        ZW.send(id, ZW.G.selection, start, end - start);
        if (!ZW.send(id, ZW.G.key, code, ctrlAlone)) event.preventDefault();
      });
      // What reaches the field past the keys (a paste, a cut, a drop, an input method) replaces its text.
      e.addEventListener("input", function () { ZW.sendText(id, ZW.G.setText, e.value.replace(/\n/g, "\r\n")); });
      e.addEventListener("click", send(ZW.G.click));
      e.addEventListener("dblclick", send(ZW.G.dblclick));
      return;
    }
    if (kind === "list") {
      var entryOf = function (event) {
        var entry = event.target;
        while (entry && entry.parentNode !== e) entry = entry.parentNode;
        return entry ? Array.prototype.indexOf.call(e.children, entry) : -1;
      };
      e.addEventListener("click", function (event) { var i = entryOf(event); if (i >= 0) ZW.send(id, ZW.G.item, i); });
      e.addEventListener("dblclick", function (event) { var i = entryOf(event); if (i >= 0) ZW.send(id, ZW.G.itemDbl, i); });
      e.addEventListener("scroll", function () {
        e.zwTop = e.scrollTop;
        if (e.zwScrolledByCode !== undefined && Math.abs(e.scrollTop - e.zwScrolledByCode) < 1) { e.zwScrolledByCode = undefined; return; }
        e.zwScrolledByCode = undefined;
        ZW.send(id, ZW.G.scroll, Math.round(e.scrollTop / (e.zwRow || 13)));
      });
      e.addEventListener("keydown", function (event) {
        var count = e.children.length, at = e.zwSelected, page = Math.max(1, Math.floor(e.clientHeight / (e.zwRow || 13)) - 1);
        var to = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: count - 1, PageDown: at + page, PageUp: at - page }[event.key];
        if (to === undefined || count === 0) return;
        event.preventDefault();
        to = Math.max(0, Math.min(count - 1, to));
        if (to !== at) ZW.send(id, ZW.G.item, to);
      });
      ZW.longPress(e);
      return;
    }
    if (kind === "combo") {
      e.addEventListener("change", function () { ZW.send(id, ZW.G.choose, e.selectedIndex); });
      return;
    }
    if (kind === "check") {
      e.addEventListener("click", function (event) { event.preventDefault(); ZW.send(id, ZW.G.click); });
      return;
    }
    e.addEventListener("click", send(ZW.G.click));
    e.addEventListener("dblclick", send(ZW.G.dblclick));
    if (kind === "label") {
      e.addEventListener("keydown", function (event) {
        if ((event.ctrlKey || event.metaKey) && (event.key === "c" || event.key === "C")) { event.preventDefault(); ZW.send(id, ZW.G.copy); }
        else if (event.key === "Enter" || event.key === " ") { event.preventDefault(); ZW.send(id, ZW.G.click); }
      });
    }
  },

  // A long press on a touch screen opens the context menu, as the right button does.
  longPress: function (e) {
    var timer = 0;
    e.addEventListener("touchstart", function (event) {
      var touch = event.touches[0];
      timer = setTimeout(function () {
        e.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, clientX: touch.clientX, clientY: touch.clientY }));
      }, 600);
    }, { passive: true });
    var cancel = function () { clearTimeout(timer); };
    e.addEventListener("touchend", cancel); e.addEventListener("touchmove", cancel); e.addEventListener("touchcancel", cancel);
  },

  // A table's context menu: an empty label is a separator; the chosen command comes back as a gesture of
  // the list it was opened on, numbered among the commands alone. As the desktop's, it opens with no entry
  // chosen; the pointer or the arrow keys choose one, Enter runs it, Esc closes the menu and gives the focus
  // back.
  tableMenu: function (id, labels) {
    var e = ZW.nodes[id];
    e.addEventListener("contextmenu", function (event) {
      event.preventDefault();
      ZW.closeMenu();
      var menu = document.createElement("div");
      menu.className = "zw-menu"; menu.setAttribute("role", "menu"); menu.dir = "rtl"; menu.tabIndex = -1;
      var index = 0;
      labels.forEach(function (label) {
        if (label === "") {
          var line = document.createElement("div");
          line.className = "zw-menu-separator"; line.setAttribute("role", "separator");
          menu.appendChild(line);
          return;
        }
        var item = document.createElement("button"), command = index++;
        item.type = "button"; item.setAttribute("role", "menuitem"); item.textContent = label; item.tabIndex = -1;
        item.addEventListener("click", function () { ZW.closeMenu(); ZW.send(id, ZW.G.menu, command); });
        item.addEventListener("mousemove", function () { ZW.chooseMenuItem(item); });
        menu.appendChild(item);
      });
      menu.addEventListener("mouseleave", function () { ZW.chooseMenuItem(null); });
      menu.addEventListener("keydown", ZW.menuKey);
      document.body.appendChild(menu);
      ZW.placeMenu(menu, event.clientX, event.clientY);
      ZW.menu = menu;
      ZW.menuReturn = document.activeElement;
      menu.focus();
    });
  },
  // The menu's right-hand edge at the pointer, as a right-to-left desktop opens it, or its left-hand edge
  // where there is no room on the left; above the pointer where there is none below; always in view.
  placeMenu: function (menu, x, y) {
    var width = menu.offsetWidth, height = menu.offsetHeight;
    var viewWidth = document.documentElement.clientWidth, viewHeight = document.documentElement.clientHeight;
    var left = x - width >= 0 ? x - width : x;
    var top = y + height <= viewHeight ? y : y - height;
    menu.style.left = Math.max(0, Math.min(left, viewWidth - width)) + "px";
    menu.style.top = Math.max(0, Math.min(top, viewHeight - height)) + "px";
  },
  chooseMenuItem: function (item) {
    if (!ZW.menu) return;
    var chosen = ZW.menu.querySelector(".zw-chosen");
    if (chosen === item) return;
    if (chosen) chosen.classList.remove("zw-chosen");
    if (item) { item.classList.add("zw-chosen"); item.focus(); } else ZW.menu.focus();
  },
  menuKey: function (event) {
    var items = Array.prototype.slice.call(ZW.menu.querySelectorAll("[role=menuitem]"));
    var at = items.indexOf(ZW.menu.querySelector(".zw-chosen"));
    if (event.key === "ArrowDown") ZW.chooseMenuItem(items[(at + 1) % items.length]);
    else if (event.key === "ArrowUp") ZW.chooseMenuItem(items[(at <= 0 ? items.length : at) - 1]);
    else if (event.key === "Home") ZW.chooseMenuItem(items[0]);
    else if (event.key === "End") ZW.chooseMenuItem(items[items.length - 1]);
    else if ((event.key === "Enter" || event.key === " ") && at >= 0) items[at].click();
    else if (event.key === "Escape" || event.key === "Tab") ZW.closeMenu();
    else return;
    event.preventDefault();
    event.stopPropagation();
  },
  // The focus goes back to the table unless a click outside the menu has put it elsewhere.
  closeMenu: function () {
    if (!ZW.menu) return;
    var back = ZW.menuReturn, focus = document.activeElement;
    var held = !focus || focus === document.body || ZW.menu.contains(focus);
    ZW.menu.remove(); ZW.menu = null; ZW.menuReturn = null;
    if (held && back && back.isConnected) back.focus();
  },

  // Services.
  messageBox: function (title, text, yesNo, yes, no, ok) {
    return new Promise(function (resolve) {
      var veil = document.createElement("div");
      veil.className = "zw-veil zw-message-veil";
      var box = document.createElement("div");
      box.className = "zw-message"; box.dir = "rtl";
      box.setAttribute("role", "alertdialog"); box.setAttribute("aria-modal", "true");
      var head = document.createElement("div"); head.className = "zw-message-title"; head.textContent = title;
      var body = document.createElement("div"); body.className = "zw-message-text"; body.textContent = text.replace(/\r\n/g, "\n");
      body.id = "zw-message-text"; box.setAttribute("aria-describedby", body.id); box.setAttribute("aria-label", title);
      var buttons = document.createElement("div"); buttons.className = "zw-message-buttons";
      var answer = function (code) { return function () { veil.remove(); document.removeEventListener("keydown", keys, true); resolve(code); }; };
      var add = function (label, code) {
        var b = document.createElement("button"); b.type = "button"; b.textContent = label;
        b.addEventListener("click", answer(code)); buttons.appendChild(b); return b;
      };
      var focus;
      if (yesNo) { add(yes, 1); focus = add(no, 2); } else { focus = add(ok, 0); }
      var keys = function (event) {
        if (event.key === "Escape") { event.preventDefault(); event.stopPropagation(); answer(yesNo ? 2 : 0)(); }
        else if (event.key === "Tab") { event.preventDefault(); event.stopPropagation();
          var all = buttons.children, i = Array.prototype.indexOf.call(all, document.activeElement);
          all[(i + (event.shiftKey ? all.length - 1 : 1)) % all.length].focus(); }
        else if (!box.contains(event.target)) { event.preventDefault(); event.stopPropagation(); }
      };
      document.addEventListener("keydown", keys, true);
      box.append(head, body, buttons); veil.appendChild(box); document.body.appendChild(veil);
      focus.focus();
    });
  },
  copy: function (text) {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function () {});
  },
  print: function (texts, font, bold, colour) {
    var page = document.getElementById("print-page");
    page.replaceChildren();
    page.style.fontFamily = font; page.style.fontWeight = bold ? "bold" : "normal"; page.style.color = colour;
    // One print-only A4 sheet for each sheet of the document, the first even when it is empty.
    var sheets = [];
    var sheet = function (n) {
      while (sheets.length <= n) {
        var s = document.createElement("div"); s.className = "zw-print-sheet";
        page.appendChild(s); sheets.push(s);
      }
      return sheets[n];
    };
    sheet(0);
    texts.forEach(function (t) {
      var span = document.createElement("span");
      span.style.left = t[0] + "cm"; span.style.top = t[1] + "cm"; span.style.fontSize = t[2] + "pt";
      span.textContent = t[3];
      sheet(t[4]).appendChild(span);
    });
    window.print();
  },
  open: function (address) {
    if (!/^(https?:|mailto:)/i.test(address)) return;
    window.open(address, "_blank", "noopener");
  },
  beep: function () {
    try {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!ZW.audio) ZW.audio = new Context();
      var tone = ZW.audio.createOscillator(), gain = ZW.audio.createGain();
      tone.frequency.value = 880; gain.gain.value = 0.1;
      tone.connect(gain); gain.connect(ZW.audio.destination);
      tone.start(); tone.stop(ZW.audio.currentTime + 0.12);
    } catch (error) {}
  },
};

// The keys the windows take wherever the focus is: Esc, F1, Ctrl+P, Ctrl+K and Alt+1 … Alt+9 (ShortcutKey and
// ShortcutModifier of ui/keyboard_shortcuts.hpp).
document.addEventListener("keydown", function (event) {
  var key = -1, modifier = 0;
  // A key a field took (typed, or refused by its filter) is no shortcut.
  if (event.defaultPrevented) return;
  if (event.key === "Escape") key = 0;
  else if (event.key === "F1") key = 1;
  else if ((event.ctrlKey || event.metaKey) && (event.code === "KeyP")) { key = 2; modifier = 1; }
  else if ((event.ctrlKey || event.metaKey) && (event.code === "KeyK")) { key = 12; modifier = 1; }
  else if (event.altKey && /^Digit[1-9]$/.test(event.code)) { key = 3 + Number(event.code.slice(5)) - 1; modifier = 2; }
  if (key < 0) return;
  if (ZW.menu && key === 0) { ZW.closeMenu(); return; }
  event.preventDefault();
  ZW.send(0, ZW.G.shortcut, key, modifier);
});
document.addEventListener("click", function (event) { if (ZW.menu && !ZW.menu.contains(event.target)) ZW.closeMenu(); });
window.addEventListener("resize", function () { ZW.size = null; });

// The page's frame clock drives the model's timers.
function zwFrame(now) {
  Module._zw_frame(now);
  requestAnimationFrame(zwFrame);
}

// The script is fetched at once and runs as soon as it is there (its WebAssembly compiles meanwhile); it
// stands after the page's desktop, and the windows would wait for the body if it stood before it.
Module["preRun"] = [function () {
  if (document.getElementById("desktop")) return;
  addRunDependency("page");
  document.addEventListener("DOMContentLoaded", function () { removeRunDependency("page"); });
}];

// Once the browser has painted the first screen (its first contentful paint, which may come frames after the
// module has built it), or after three seconds where it does not tell.
ZW.afterFirstPaint = function (task) {
  var done = false, once = function () { if (!done) { done = true; task(); } };
  if (performance.getEntriesByName("first-contentful-paint").length) return once();
  setTimeout(once, 3000);
  try {
    new PerformanceObserver(function (list) {
      if (list.getEntriesByName("first-contentful-paint").length) once();
    }).observe({ type: "paint", buffered: true });
  } catch (error) {}
};
// Once the page has loaded: now if it has.
ZW.afterLoad = function (task) {
  if (document.readyState === "complete") task(); else window.addEventListener("load", task);
};
// Once the page has loaded, and then when the browser has nothing else to do.
ZW.whenIdle = function (task) {
  ZW.afterLoad(function () { (window.requestIdleCallback || setTimeout)(task); });
};

// The web manifest, linked once the first screen is shown. The browser reads a manifest linked in the markup
// as the page loads and draws the scalable icon it names, an SVG parsed on the page's thread as the SVG tab
// icon the page named was, which held the first complete paint back by about 15 ms. The markup names only
// PNG icons for the tab, so that the browser does not ask for a /favicon.ico of its own.
ZW.linkManifest = function () {
  var link = document.createElement("link");
  link.rel = "manifest";
  link.href = "manifest.webmanifest";
  document.head.appendChild(link);
};

// The service worker that keeps the page working offline after its first visit, registered once the first
// screen is shown and the page has loaded: installing fetches every file of the site, which would compete
// with the first screen. The load event alone comes too soon, before the module has even run.
ZW.keepOffline = function () {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  ZW.afterLoad(function () { navigator.serviceWorker.register("sw.js").catch(function () {}); });
};
Module["onRuntimeInitialized"] = function () {
  ZW.desktop = document.getElementById("desktop");
  requestAnimationFrame(zwFrame);
};
Module["postRun"] = [function () {
  requestAnimationFrame(function () {
    requestAnimationFrame(function () { document.fonts.ready.then(ZW.firstScreenShown); });
  });
}];
