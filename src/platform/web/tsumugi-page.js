// The page side of the engine's web form: fetches the game's files (manifest.json) and the fonts
// into the in-memory file system, keeps save/ and sys/ in IndexedDB, starts the engine with the
// command line of the page's address (index.html?args=URL-ENCODED-ARGUMENTS), and hands what a
// run wrote to the page when it ends (window.tsumugiOutputs, document.title "tsumugi: exit N").
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  const args = (params.get('args') || '').split(/\s+/).filter((a) => a.length > 0);
  const headless = args.includes('--headless');
  const runDir = '/run';  // where the engine starts: relative paths of the command line
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const cover = document.getElementById('click-to-start');
  let gameDir = '/games/game';
  let manifestFiles = new Set();
  let syncing = false;
  let syncAgain = false;

  function say(text) {
    if (status) status.textContent = text;
  }

  // When the canvas first shows a picture that is not all black (the title's first picture, for
  // the performance notes): milliseconds since the page was opened.
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    if (window.tsumugiFirstPictureMs === undefined) {
      const d = image.data;
      for (let i = 0; i < d.length; i += 4 * 97) {
        if (d[i] + d[i + 1] + d[i + 2] > 24) {
          window.tsumugiFirstPictureMs = performance.now();
          break;
        }
      }
    }
    return put.call(this, image, ...rest);
  };
  window.tsumugiTimes = {};
  const mark = (name) => { window.tsumugiTimes[name] = performance.now(); };

  const logLines = [];
  function log(text) {
    logLines.push(text);
    console.log(text);
  }
  window.tsumugiLog = logLines;

  // Copies the persistent folders to IndexedDB; writes that come while a copy runs start another.
  function persist() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) log('tsumugi: saving to IndexedDB failed: ' + err);
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }

  function isPersistent(path) {
    return path.startsWith(gameDir + '/save/') || path.startsWith(gameDir + '/sys/');
  }

  function mkdirs(path) {
    const parts = path.split('/').filter((p) => p);
    let at = '';
    for (const part of parts) {
      at += '/' + part;
      try {
        Module.FS.mkdir(at);
      } catch (e) {
        // already there
      }
    }
  }

  function exists(path) {
    try {
      Module.FS.stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  function toBase64(bytes) {
    let text = '';
    const step = 0x8000;
    for (let i = 0; i < bytes.length; i += step) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + step));
    }
    return btoa(text);
  }

  // Every file under root that the manifest did not bring, by its path below root.
  function collect(root, skip, into) {
    if (!exists(root)) return;
    const walk = (dir, rel) => {
      for (const name of Module.FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const relPath = rel ? rel + '/' + name : name;
        if (skip(relPath)) continue;
        const st = Module.FS.stat(path);
        if (Module.FS.isDir(st.mode)) walk(path, relPath);
        else if (!manifestFiles.has(path)) into[relPath] = toBase64(Module.FS.readFile(path));
      }
    };
    walk(root, '');
  }

  function finish(code) {
    const outputs = {};
    collect(runDir, () => false, outputs);
    collect(gameDir, (rel) => rel === 'save' || rel === 'sys', outputs);
    window.tsumugiOutputs = outputs;
    window.tsumugiRunMs = performance.now() - runStart;
    window.tsumugiExitCode = code;
    document.title = 'tsumugi: exit ' + code;
    say('exit ' + code);
  }

  async function fetchBytes(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }

  // The files are fetched while the engine's code compiles: both start when the page loads.
  async function fetchAll() {
    const manifest = await (await fetch('manifest.json')).json();
    const jobs = [];
    for (const font of manifest.fonts) {
      jobs.push(fetchBytes('fonts/' + font).then((b) => ({ path: '/fonts/' + font, bytes: b })));
    }
    for (const file of manifest.files) {
      jobs.push(fetchBytes('game/' + file.path).then((b) => ({ rel: file.path, bytes: b })));
    }
    // Extra files for the run (an input script): &files=a.txt,b.txt fetched beside the page.
    for (const name of (params.get('files') || '').split(',').filter((n) => n)) {
      jobs.push(fetchBytes(name).then((b) => ({ path: runDir + '/' + name, bytes: b })));
    }
    const files = await Promise.all(jobs);
    mark('fetched');
    return { manifest, files };
  }
  const fetched = fetchAll();

  async function start() {
    const FS = Module.FS;
    say('loading');
    const { manifest, files } = await fetched;
    gameDir = '/games/' + manifest.name;
    for (const f of files) {
      if (f.rel !== undefined) f.path = gameDir + '/' + f.rel;
    }
    mkdirs(runDir);
    mkdirs(gameDir + '/save');
    mkdirs(gameDir + '/sys');
    FS.mount(FS.filesystems.IDBFS, {}, gameDir + '/save');
    FS.mount(FS.filesystems.IDBFS, {}, gameDir + '/sys');
    const populated = new Promise((resolve) => FS.syncfs(true, (err) => {
      if (err) log('tsumugi: reading IndexedDB failed: ' + err);
      resolve();
    }));
    await populated;
    for (const f of files) {
      const dir = f.path.substring(0, f.path.lastIndexOf('/'));
      mkdirs(dir);
      // Saves and system files the game ships are the starting point only: the stored ones win.
      if (isPersistent(f.path) && exists(f.path)) continue;
      FS.writeFile(f.path, f.bytes);
      manifestFiles.add(f.path);
    }
    Module.tsumugiFileWritten = (path) => {
      if (isPersistent(path)) persist();
    };
    // Deletions (a save removed in the load dialog) reach IndexedDB within a few seconds.
    setInterval(persist, 3000);
    FS.chdir(runDir);

    const argv = ['tsumugi'].concat(args, [gameDir]);
    const pointers = argv.map((a) => Module.allocateUTF8(a));
    const argvPtr = Module._malloc(4 * (pointers.length + 1));
    pointers.forEach((p, i) => Module.HEAP32[(argvPtr >> 2) + i] = p);
    Module.HEAP32[(argvPtr >> 2) + pointers.length] = 0;
    say(headless ? 'running headless' : '');
    document.title = 'tsumugi';
    // main waits by returning to the browser (Asyncify): the call ends when main returns.
    let code;
    runStart = performance.now();
    mark('main');
    try {
      code = await Module.ccall('main', 'number', ['number', 'number'], [pointers.length, argvPtr], { async: true });
    } catch (e) {
      if (e && e.name === 'ExitStatus') code = e.status;
      else {
        log('tsumugi: ' + e);
        code = 1;
      }
    }
    if (!exitSeen) finish(code);
  }

  let exitSeen = false;
  let runStart = 0;
  window.Module = {
    canvas,
    noInitialRun: true,
    print: (text) => log(text),
    printErr: (text) => log(text),
    onExit: (code) => {
      exitSeen = true;
      finish(code);
    },
    onRuntimeInitialized: () => {
      mark('compiled');
      start().catch((e) => {
        log('tsumugi: ' + e);
        finish(1);
      });
    },
  };

  // Touch: a tap is a click, a long press (half a second without moving) a right click, a drag
  // moves the pointer. The touches become the mouse events the engine knows; the browser's own
  // touch handling (scrolling, the context menu) stays out.
  if (canvas && !headless) {
    const longPressMs = 500;
    let touch = null;
    const mouse = (type, t, button) => canvas.dispatchEvent(new MouseEvent(type, {
      bubbles: true, cancelable: true, clientX: t.clientX, clientY: t.clientY, screenX: t.screenX,
      screenY: t.screenY, button, buttons: type === 'mousedown' ? (button === 2 ? 2 : 1) : 0,
    }));
    // The button goes up a little after it went down, in a later frame, as a finger's would.
    const press = (t, button) => {
      mouse('mousedown', t, button);
      const at = { clientX: t.clientX, clientY: t.clientY, screenX: t.screenX, screenY: t.screenY };
      setTimeout(() => mouse('mouseup', at, button), 60);
    };
    const stop = (e) => {
      e.preventDefault();
      e.stopImmediatePropagation();
    };
    canvas.addEventListener('touchstart', (e) => {
      stop(e);
      if (touch || e.changedTouches.length === 0) return;
      const t = e.changedTouches[0];
      touch = { id: t.identifier, last: t, timer: null };
      mouse('mousemove', t, 0);
      touch.timer = setTimeout(() => {
        if (!touch) return;
        press(touch.last, 2);
        touch.done = true;
      }, longPressMs);
    }, { capture: true, passive: false });
    canvas.addEventListener('touchmove', (e) => {
      stop(e);
      if (!touch) return;
      for (const t of e.changedTouches) {
        if (t.identifier !== touch.id) continue;
        if (Math.hypot(t.clientX - touch.last.clientX, t.clientY - touch.last.clientY) > 8) clearTimeout(touch.timer);
        touch.last = t;
        mouse('mousemove', t, 0);
      }
    }, { capture: true, passive: false });
    const end = (e) => {
      stop(e);
      if (!touch) return;
      for (const t of e.changedTouches) {
        if (t.identifier !== touch.id) continue;
        clearTimeout(touch.timer);
        if (!touch.done && e.type === 'touchend') press(t, 0);
        touch = null;
      }
    };
    canvas.addEventListener('touchend', end, { capture: true, passive: false });
    canvas.addEventListener('touchcancel', end, { capture: true, passive: false });
  }

  // Browsers refuse sound before the player's first click or key: the picture over the page says
  // so, and that first click starts the sound (it does not reach the game).
  if (cover) {
    if (headless) {
      cover.remove();
    } else {
      const resume = () => {
        const sdl = Module.SDL2;
        if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
        cover.remove();
        window.removeEventListener('pointerdown', resume, true);
        window.removeEventListener('keydown', resume, true);
        window.removeEventListener('touchstart', resume, true);
      };
      window.addEventListener('pointerdown', resume, true);
      window.addEventListener('keydown', resume, true);
      window.addEventListener('touchstart', resume, true);
    }
  }
})();
