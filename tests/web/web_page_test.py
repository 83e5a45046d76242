#!/usr/bin/env python3
"""The engine's web form in Debian's headless Chromium, against the desktop engine:

1. the demo's autoplay in the page gives, at a dozen frames, screenshots equal pixel for pixel to
   the desktop engine's headless run, and the same --dump-vars;
2. the ending's movie gives the desktop's pictures, and the whole sound mix (--audio-out) is the
   desktop's byte for byte;
3. a save made in the page is there after a reload: a later run loads it and shows what the
   desktop engine shows after the same save and load;
4. the real-time page shows the title, the first click starts the sound, a click on the title starts
   the story.

usage: web_page_test.py --engine BUILD/src/tsumugi --arc BUILD/tools/arc/tsumugi-arc
                        --web BUILD/web/src --demo BUILD/demo --work DIR
Prints the timings the performance notes quote (docs/performance.md)."""
import argparse
import base64
import functools
import http.server
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


def png_pixels(data):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG without interlacing."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("unsupported PNG")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
        prev = line
    return width, height, rows


class Site:
    """A static server of one folder on 127.0.0.1 (its own port: its own origin and storage)."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def changed_samples(a, b):
    """How many of the sampled pixels (every fourth row, every fourth pixel) differ."""
    return sum(1 for ra, rb in zip(a[::4], b[::4]) for i in range(0, len(ra), 12) if ra[i:i + 3] != rb[i:i + 3])


def samples(rows):
    return len(rows[::4]) * (len(rows[0]) // 12)


def page_run(page, site, args, files=(), timeout=900):
    """One headless run in the page: (exit code, outputs by name, log, seconds in the page)."""
    query = "args=" + urllib.parse.quote(" ".join(args))
    if files:
        query += "&files=" + ",".join(files)
    page.navigate(site.url + "index.html?" + query)
    start = time.time()
    title = page.wait_for("document.title.startsWith('tsumugi: exit') && document.title", timeout, 0.2)
    seconds = time.time() - start
    log = page.evaluate("(window.tsumugiLog || []).join('\\n')") or ""
    if not title:
        print(log[-3000:])
        return None, {}, log, seconds
    outputs = page.evaluate("window.tsumugiOutputs") or {}
    run_ms = page.evaluate("window.tsumugiRunMs || 0")
    return int(title.split()[-1]), {k: base64.b64decode(v) for k, v in outputs.items()}, log, (run_ms or 0) / 1000 or seconds


def native_run(engine, game, args, cwd):
    start = time.time()
    result = subprocess.run([engine] + args + [game], cwd=cwd, capture_output=True, timeout=900)
    return result.returncode, result.stderr.decode("utf-8", "replace"), time.time() - start


def fresh_demo(demo, where):
    shutil.rmtree(where, ignore_errors=True)
    shutil.copytree(demo, where, ignore=shutil.ignore_patterns("save", "sys"))
    return where


def main():
    ap = argparse.ArgumentParser()
    for name in ("engine", "arc", "web", "demo", "work"):
        ap.add_argument("--" + name, required=True)
    ap.add_argument("--frames", type=int, default=2400)
    o = ap.parse_args()
    work = os.path.abspath(o.work)
    o.engine, o.arc, o.web, o.demo = (os.path.abspath(p) for p in (o.engine, o.arc, o.web, o.demo))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    site_dir = os.path.join(work, "site")
    made = subprocess.run([o.arc, "web", "--engine", o.web, o.demo, site_dir], capture_output=True, text=True)
    if not check(made.returncode == 0, "tsumugi-arc web writes the site"):
        print(made.stderr)
        return 1
    for name in ("index.html", "tsumugi.js", "tsumugi.wasm", "manifest.json", "fonts/ipag.ttf"):
        check(os.path.exists(os.path.join(site_dir, name)), f"the site holds {name}")

    browser = cdp.Browser(os.path.join(work, "profile"))
    try:
        # 1. Autoplay: a dozen screenshots and the variables, against the desktop engine.
        frames = [o.frames * k // 12 - 10 for k in range(1, 13)]
        shots = []
        for f in frames:
            shots += ["--screenshot", f"{f}:s{f}.png"]
        args = ["--headless", "--autoplay=1", "--frames", str(o.frames)] + shots + ["--dump-vars", "vars.txt"]
        native_dir = os.path.join(work, "native")
        game = fresh_demo(o.demo, os.path.join(native_dir, "game"))
        code, err, native_seconds = native_run(o.engine, game, args, native_dir)
        check(code == 0, f"the desktop engine's autoplay exits with 0 ({err[-300:] if code else ''})")
        site = Site(site_dir)
        page = browser.new_page()
        code, outputs, log, page_seconds = page_run(page, site, args)
        check(code == 0, f"the page's autoplay ends with 'tsumugi: exit 0' (got {code})")
        for f in frames:
            name = f"s{f}.png"
            ours = outputs.get(name)
            theirs_path = os.path.join(game, name)
            if not check(ours is not None and os.path.exists(theirs_path), f"frame {f}: both engines wrote {name}"):
                continue
            with open(theirs_path, "rb") as fh:
                theirs = fh.read()
            check(png_pixels(ours) == png_pixels(theirs), f"frame {f}: the page's picture equals the desktop's pixel for pixel")
        with open(os.path.join(game, "vars.txt"), "rb") as fh:
            native_vars = fh.read()
        check(outputs.get("vars.txt") == native_vars and len(native_vars) > 0, "the same --dump-vars")
        print(f"timing: autoplay of {o.frames} frames: desktop {native_seconds:.2f} s "
              f"({o.frames / native_seconds:.0f} frames/s), page {page_seconds:.2f} s "
              f"({o.frames / page_seconds:.0f} frames/s), ratio {native_seconds / page_seconds:.2f}")
        site.close()

        # 2. The ending's movie (FFmpeg's decoders linked into the engine) and the sound of the
        # scene, music, voice and the movie's own, as the mixer wrote it.
        args = ["--headless", "--start", "main.txt:ending_merge", "--frames", "260",
                "--screenshot-line", "main.txt:746+20:m1.png", "--screenshot-line", "main.txt:746+80:m2.png",
                "--audio-out", "mix.wav"]
        native_dir = os.path.join(work, "native-movie")
        game = fresh_demo(o.demo, os.path.join(native_dir, "game"))
        code, err, _ = native_run(o.engine, game, args, native_dir)
        check(code == 0, "the desktop engine plays the ending's movie")
        site = Site(site_dir)
        code, outputs, log, _ = page_run(page, site, args, timeout=300)
        check(code == 0, "the page plays the ending's movie")
        for name, where in (("m1.png", game), ("m2.png", game), ("mix.wav", native_dir)):
            path = os.path.join(where, name)
            ours = outputs.get(name)
            if not check(ours is not None and os.path.exists(path), f"the movie run: both engines wrote {name}"):
                continue
            with open(path, "rb") as fh:
                theirs = fh.read()
            same = png_pixels(ours) == png_pixels(theirs) if name.endswith(".png") else ours == theirs
            check(same, f"the movie run: {name} is the desktop's")
        site.close()

        # 3. A save in the page, a reload, and the save loaded (the same input as the desktop's
        # story test: S saves into the first slot; L loads it back).
        save_input = "200 key s\n202 select 0\n204 answer ok\n204 control 1067\n"
        load_input = "150 key l\n152 select 0\n154 answer ok\n154 control 1067\n"
        save_site = os.path.join(work, "site-save")
        shutil.copytree(site_dir, save_site)
        for name, text in (("save.txt", save_input), ("load.txt", load_input)):
            with open(os.path.join(save_site, name), "w") as fh:
                fh.write(text)
        save_args = ["--headless", "--start", "night.txt:night_start", "--frames", "230", "--input", "save.txt"]
        load_args = ["--headless", "--start", "main.txt:scene_sakura", "--frames", "300", "--input", "load.txt",
                     "--screenshot", "290:loaded.png", "--screenshot", "140:before.png"]
        native_save = os.path.join(work, "native-save")
        game = fresh_demo(o.demo, os.path.join(native_save, "game"))
        for name, text in (("save.txt", save_input), ("load.txt", load_input)):
            with open(os.path.join(native_save, name), "w") as fh:
                fh.write(text)
        native_run(o.engine, game, save_args, native_save)
        native_run(o.engine, game, load_args, native_save)
        site = Site(save_site)
        code, outputs, log, _ = page_run(page, site, save_args, ["save.txt"], 300)
        check(code == 0, "the page's save run ends with 'tsumugi: exit 0'")
        stored = page.wait_for("new Promise(r => { const q = indexedDB.open('/games/demo/save'); "
                               "q.onsuccess = () => { const db = q.result; const t = db.transaction('FILE_DATA'); "
                               "const c = t.objectStore('FILE_DATA').getAllKeys(); c.onsuccess = () => r(c.result.join(' ')); }; "
                               "q.onerror = () => r(''); })", 10)
        check(stored and "File1.sav" in stored, f"the save is in IndexedDB ({stored})")
        code, outputs, log, _ = page_run(page, site, load_args, ["load.txt"], 300)
        check(code == 0, "the page's load run after the reload ends with 'tsumugi: exit 0'")
        for name in ("before.png", "loaded.png"):
            ours = outputs.get(name)
            with open(os.path.join(game, name), "rb") as fh:
                theirs = fh.read()
            check(ours is not None and png_pixels(ours) == png_pixels(theirs),
                  f"after the reload, {name} equals the desktop's (the save was listed and loaded)")
        site.close()

        # 4. The real-time page shows the title: the canvas holds a picture within a few seconds.
        site = Site(site_dir)
        page = browser.new_page()
        page.call("Page.bringToFront")
        start = time.time()
        page.navigate(site.url + "index.html")
        shown = None
        while time.time() - start < 30:
            try:
                w, h, rows = png_pixels(page.screenshot())
            except RuntimeError:  # while the navigation commits, the page has no picture
                time.sleep(0.05)
                continue
            lit = sum(1 for row in rows[::8] for i in range(0, len(row), 24) if sum(row[i:i + 3]) > 60)
            if lit > (w // 8) * (h // 8) // 5:
                shown = time.time() - start
                break
            time.sleep(0.05)
        check(shown is not None, "the real-time page shows the title")
        first = page.evaluate("window.tsumugiFirstPictureMs")
        if shown is not None and first:
            print(f"timing: the title's first picture {first / 1000:.2f} s after opening the page "
                  f"(seen in a screenshot after {shown:.2f} s)")
        title = page.evaluate("document.title")
        check(title is not None and not title.startswith("tsumugi: exit"), f"the real-time page still runs ({title})")
        # The player's first click takes the "click to start" picture away and starts the sound;
        # once the title's buttons are there (its last fade-in cannot be skipped), a click on the
        # first one starts the story.
        page.click(500, 400)
        check(page.wait_for("!document.getElementById('click-to-start')", 5) is True, "the first click takes the picture away")
        check(page.wait_for("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'", 5)
              is True, "the first click starts the sound")
        time.sleep(max(0.0, 12 - (time.time() - start)))
        _, _, before = png_pixels(page.screenshot())
        page.click(500, 470)
        time.sleep(3)
        _, _, after = png_pixels(page.screenshot())
        changed = changed_samples(before, after)
        check(changed > samples(before) // 3, f"a click on the title's first button starts the story ({changed} samples changed)")

        # 5. The keyboard in the same page, opened again: Down puts the pointer on the title's
        # first button (a browser cannot move the real one) and Enter clicks there; Alt+Enter
        # takes the page to the browser's full screen and back.
        page.navigate(site.url + "index.html")
        check(page.wait_for("!!document.getElementById('click-to-start')", 30) is True, "the page opens again")
        start = time.time()
        page.click(20, 20)
        time.sleep(max(0.0, 12 - (time.time() - start)))
        # An extra screen first: a click on the title's CG gallery button opens it, the right
        # button goes back to the title.
        _, _, title = png_pixels(page.screenshot())
        page.click(220, 610)
        time.sleep(2)
        _, _, gallery = png_pixels(page.screenshot())
        check(changed_samples(title, gallery) > samples(title) // 2, "a click on the CG gallery's button opens it")
        page.click(500, 400, button="right")
        time.sleep(2)
        _, _, back = png_pixels(page.screenshot())
        check(changed_samples(gallery, back) > samples(title) // 2, "the right button goes back from the gallery")
        page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 20, "y": 20})
        time.sleep(0.5)
        _, _, before = png_pixels(page.screenshot())
        page.press("ArrowDown", "ArrowDown", 40)
        page.press("Enter", "Enter", 13)
        time.sleep(3)
        _, _, after = png_pixels(page.screenshot())
        changed = changed_samples(before, after)
        check(changed > samples(before) // 3, f"Down and Enter on the title start the story ({changed} samples changed)")
        fullscreen = "document.fullscreenElement ? document.fullscreenElement.tagName : ''"
        for wanted in ("CANVAS", ""):
            page.key("rawKeyDown", "Alt", "AltLeft", 18, 1)
            page.press("Enter", "Enter", 13, 1)
            page.key("keyUp", "Alt", "AltLeft", 18)
            got = page.wait_for(f"({fullscreen}) === '{wanted}' ? 'yes' : ''", 5)
            check(got == "yes", "Alt+Enter takes the page " + ("to the browser's full screen" if wanted else "back from it"))
        # Touches on the story's waiting page: a long press is a right click (the message window
        # hides), a tap a click (it shows again, on the same page). Compared: the page's first two
        # lines of text (the page-wait icon below them moves).
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

        def text_lines():
            rows = png_pixels(page.screenshot())[2]
            return [row[100 * 3:900 * 3] for row in rows[120:195]]

        quiet = None
        for _ in range(20):
            a = text_lines()
            time.sleep(0.5)
            if text_lines() == a:
                quiet = a
                break
        check(quiet is not None, "the story's first page comes to rest")
        page.touch(500, 400, 0.9)
        time.sleep(1)
        hidden = text_lines()
        check(quiet is not None and hidden != quiet, "a long press hides the message window (a right click)")
        page.touch(500, 400, 0.05)
        time.sleep(1)
        check(text_lines() == quiet, "a tap shows it again (a click), on the same page")
        # The wheel: turned away from the player it opens the backlog, towards the player past the
        # newest page it closes it again.
        page.wheel(500, 400, -120)
        time.sleep(1)
        check(text_lines() != quiet, "the wheel turned away opens the backlog")
        page.wheel(500, 400, 120)
        time.sleep(1)
        check(text_lines() == quiet, "the wheel turned back closes it on the same page")
        # The menu strip: a click on its first title opens the menu below it, Escape closes it;
        # O opens the modal option dialog over the page, Escape closes it.
        def strip_region():
            rows = png_pixels(page.screenshot())[2]
            return [row[100 * 3:400 * 3] for row in rows[67:200]]

        closed = strip_region()
        page.click(130, 57)
        time.sleep(0.5)
        check(strip_region() != closed, "a click on the menu strip's first title opens its menu")
        page.press("Escape", "Escape", 27)
        time.sleep(0.5)
        check(strip_region() == closed, "Escape closes the menu")
        page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 500, "y": 400})
        page.press("o", "KeyO", 79)
        time.sleep(1)
        check(text_lines() != quiet, "O opens the option dialog")
        page.press("Escape", "Escape", 27)
        time.sleep(1)
        check(text_lines() == quiet, "Escape closes the option dialog, on the same page")
        page.call("Emulation.setTouchEmulationEnabled", {"enabled": False})

        # 6. The ending's movie in the real-time page: its pictures move on while it plays, with
        # the sound running.
        page.navigate(site.url + "index.html?args=" + urllib.parse.quote("--start main.txt:ending_merge"))
        check(page.wait_for("!!document.getElementById('click-to-start')", 30) is True, "the movie's page opens")
        page.click(20, 20)
        shots = []
        for _ in range(7):
            time.sleep(0.4)
            shots.append(png_pixels(page.screenshot())[2])
        moved = sum(1 for a, b in zip(shots, shots[1:]) if a != b)
        check(moved >= 4, f"the movie's pictures move on in the real-time page ({moved} of 6 intervals changed)")
        check(page.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : ''") == "running",
              "the movie plays with the sound running")
        site.close()
    finally:
        browser.close()
    print(f"{len(FAILURES)} failure(s)")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
