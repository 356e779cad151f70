// The page around the game: the canvas fitted at 3:4, the loading bar, pointers, keys, the back button,
// visibility, sound after the first tap, the settings kept in IndexedDB and photos offered as downloads.
// ?script=URL plays a runner script on the virtual clock (the trace goes to the console); ?clock=virtual
// leaves the clock to whoever drives the page (window.vp.advance); ?language=CODE, ?seed=N as the runner's.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const veil = document.getElementById('veil');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const scripted = params.has('script');
  const virtualClock = scripted || params.get('clock') === 'virtual';
  const kExitBadInput = 2;
  let started = false;

  // ---- the start, as early as the page can make it -----------------------------------------------------
  // Everything the module waits for begins here, while velvet-parlor.js still downloads: the wasm compiles
  // as its bytes arrive, the resources come and IndexedDB opens the settings' database. This thread stays
  // as free as it can meanwhile: the package reaches the page only as fast as it takes it in, and IndexedDB
  // answers only once the package is in.
  const kWasm = 'velvet-parlor.wasm';
  const compiled = (() => {
    const bytes = () => fetch(kWasm, { credentials: 'same-origin' }).then((r) => {
      if (!r.ok) throw new Error('"' + kWasm + '" is not served (HTTP ' + r.status + ')');
      return r.arrayBuffer();
    }).then((b) => WebAssembly.compile(b));
    if (typeof WebAssembly.compileStreaming !== 'function') return bytes();
    return WebAssembly.compileStreaming(fetch(kWasm, { credentials: 'same-origin' })).catch((e) => {
      // A server that sends the module with another type than application/wasm: compiled once it is all here.
      console.warn('velvet-parlor: the module could not be compiled as it arrived (' + e + '); compiling it whole');
      return bytes();
    });
  })();
  const resources = fetchResources();
  let settingsDbError = '';  // why IndexedDB refused the page, when it threw rather than answered
  const settingsDb = openSettingsDb();

  function say(text) { message.textContent = text; }
  // A run that cannot start, or a script that ended badly: the page and the console say why.
  let stopped = false;  // the page said why the game cannot run: nothing more is said over it
  function failed(text, code) {
    stopped = true;
    veil.classList.remove('gone');
    veil.classList.add('failed');
    say(text + (code !== undefined ? ' (exit status ' + code + ')' : ''));
    console.error('velvet-parlor: ' + text + (code !== undefined ? ' (exit status ' + code + ')' : ''));
    document.title = 'Velvet Parlor: stopped';
  }

  // The canvas centred in the window, as large as fits. Played by a person it is 3:4 in whole screen pixels,
  // one canvas pixel to each (sharp at any density); on the virtual clock (tests, scripts) it keeps the
  // surface's own shape, so a script's `surface` or `resize` shows as the game draws it, band included.
  const density = () => window.devicePixelRatio || 1;
  const unit = () => Math.max(1, Math.floor(Math.min(window.innerWidth * density() / 3, window.innerHeight * density() / 4)));
  function placeCanvas(pixelsW = canvas.width, pixelsH = canvas.height) {
    let w, h, left, top;
    if (virtualClock) {
      const s = Math.min(window.innerWidth / pixelsW, window.innerHeight / pixelsH);
      w = pixelsW * s; h = pixelsH * s;
      left = Math.floor((window.innerWidth - w) / 2); top = Math.floor((window.innerHeight - h) / 2);
    } else {
      const d = density(), u = unit();
      w = 3 * u / d; h = 4 * u / d;
      left = Math.floor((window.innerWidth * d - 3 * u) / 2) / d; top = Math.floor((window.innerHeight * d - 4 * u) / 2) / d;
    }
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
  }
  function surfaceSize() {
    if (virtualClock) {
      const m = /^(\d+)x(\d+)$/.exec(params.get('surface') || '768x1024');
      return m ? { w: +m[1], h: +m[2] } : { w: 768, h: 1024 };
    }
    return { w: 3 * unit(), h: 4 * unit() };
  }
  let windowOpen = false;  // the game's window is made: it follows the canvas's size from then on
  function refit() {
    placeCanvas();
    if (!windowOpen || virtualClock) return;
    const s = surfaceSize();
    if (s.w !== canvas.width || s.h !== canvas.height) Module._vp_resize(s.w, s.h);
  }
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  // A move to a screen of another density changes devicePixelRatio without a resize.
  (function watchDensity() {
    const q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    q.addEventListener('change', () => { refit(); watchDensity(); }, { once: true });
  })();
  placeCanvas();

  // ---- the resources: one package and its index (names and places), fetched by the page itself ----------
  // The package comes by XMLHttpRequest, which gathers it outside JavaScript and reports its progress every
  // few milliseconds (the bar shows it); read chunk by chunk from a fetch, it came 50 ms later, and the
  // settings' database, which IndexedDB opens only after it, with it. Once the package is in and the
  // module's file system is there, its files are made in /res, each a view of the package's bytes.
  function fetchResources() {
    const kData = 'velvet-parlor.data', kIndex = 'velvet-parlor-files.json';
    const notServed = (name, status) => new Error('"' + name + '" is not served (HTTP ' + status + ')');
    const data = new Promise((ok, fail) => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', kData);
      xhr.responseType = 'arraybuffer';
      xhr.onprogress = (e) => {
        if (stopped || !e.lengthComputable) return;
        const percent = Math.floor(100 * e.loaded / e.total);
        fill.style.width = percent + '%';
        say('Loading… ' + percent + '%');
      };
      xhr.onload = () => (xhr.status === 200 ? ok(new Uint8Array(xhr.response)) : fail(notServed(kData, xhr.status)));
      xhr.onerror = () => fail(new Error('"' + kData + '" cannot be fetched'));
      xhr.send();
    });
    data.catch(() => {});  // said through the promise below
    const index = fetch(kIndex, { credentials: 'same-origin' }).then((r) => {
      if (!r.ok) throw notServed(kIndex, r.status);
      return r.json();
    });
    return Promise.all([index, data]).then(([index, bytes]) => {
      if (bytes.length !== index.size) throw new Error('the resources arrived incomplete (' + bytes.length + ' of ' + index.size + ' bytes)');
      performance.mark('vp-resources');
      return { index, bytes };
    });
  }
  function makeResourceFiles({ index, bytes }) {
    FS.mkdir('/res');
    for (const [name, start, end] of index.files) FS.createDataFile('/res', name, bytes.subarray(start, end), true, true, true);
  }

  // ---- sound: browsers start audio only after a gesture ----------------------------------------------
  function wakeSound() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }

  // ---- pointers: the mouse is finger 0, touches and pens fingers 1 to 9 -------------------------------
  const fingers = new Map();  // pointerId -> finger
  function fingerFor(e) {
    if (fingers.has(e.pointerId)) return fingers.get(e.pointerId);
    if (e.pointerType === 'mouse') return 0;
    for (let f = 1; f <= 9; ++f) if (![...fingers.values()].includes(f)) return f;
    return -1;  // a tenth finger is not felt
  }
  function deliver(kind, e) {
    if (!started) return;
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * canvas.width / r.width, y = (e.clientY - r.top) * canvas.height / r.height;
    Module._vp_touch(kind, fingers.get(e.pointerId), x, y);
  }
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    wakeSound();
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    const f = fingerFor(e);
    if (f < 0 || fingers.has(e.pointerId)) return;
    fingers.set(e.pointerId, f);
    canvas.setPointerCapture(e.pointerId);
    deliver(0, e);
  });
  canvas.addEventListener('pointermove', (e) => { if (fingers.has(e.pointerId)) deliver(1, e); });
  function lift(e) {
    if (!fingers.has(e.pointerId)) return;
    deliver(2, e);
    fingers.delete(e.pointerId);
  }
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);

  // ---- the back key: Escape, Backspace and the browser's back button ----------------------------------
  window.addEventListener('keydown', (e) => {
    wakeSound();
    if ((e.key === 'Escape' || e.key === 'Backspace') && !e.repeat) {
      e.preventDefault();
      if (started) Module._vp_back();
    }
  });
  window.addEventListener('popstate', () => {
    if (started) Module._vp_back();
    history.pushState({ velvetParlor: true }, '');  // the next back press comes here again
  });

  // ---- the page out of sight: the host's pause --------------------------------------------------------
  document.addEventListener('visibilitychange', () => {
    if (!started) return;
    Module._vp_visibility(document.hidden ? 1 : 0);
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx) document.hidden ? ctx.suspend() : ctx.resume();
    if (document.hidden) persist();
  });

  // ---- settings in IndexedDB --------------------------------------------------------------------------
  // Each flush of the store goes on to IndexedDB; a flush made while one is on its way is sent after it.
  // The flush itself returns once the file is in the page's memory: IndexedDB has no synchronous form, and
  // waiting for it inside the flush would take Asyncify over the whole module. Whether the copy was kept
  // goes to the game instead, which says a failure as it says a folder it cannot write (one log line and
  // `settings_in_memory` in the trace); storage refused from the start is said when the game starts.
  let storage = 'unknown', storageWhy = '', syncing = false, again = false, storageComplained = false;
  let settledWaiters = [];  // resolved once every flush so far has reached IndexedDB (or failed)
  const gameRuns = () => started && typeof Module._vp_storage === 'function';
  function storageFailed(what, err) {
    if (storage !== 'refused') storage = 'failed';  // refused: never tried again
    storageWhy = what + (err ? ': ' + err : '');
    if (gameRuns()) Module.ccall('vp_storage', null, ['number', 'string'], [0, storageWhy]);
    else if (storage !== 'refused' && !storageComplained) console.warn('velvet-parlor: storage: ' + storageWhy + '; the settings stay in memory');
    storageComplained = storageComplained || !gameRuns();
  }
  function persist() {
    if (storage === 'refused') { settle(); return; }
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) storageFailed('the settings could not be saved', err);
      else {
        storage = 'saved';
        console.log('velvet-parlor: storage: settings saved');
        if (gameRuns()) Module._vp_storage(1, 0);
      }
      if (again) { again = false; persist(); return; }
      settle();
    });
  }
  function settle() {
    const waiters = settledWaiters;
    settledWaiters = [];
    waiters.forEach((w) => w(storage));
  }
  function storageSettled() {
    return syncing || again || queued ? new Promise((ok) => settledWaiters.push(ok)) : Promise.resolve(storage);
  }
  // The game says a flush is coming before it writes the file: the copy to IndexedDB starts once the
  // game's call has returned, so the file it reads is the one just written.
  let queued = false;
  function flushed() {
    if (queued) return;
    queued = true;
    queueMicrotask(() => { queued = false; persist(); });
  }

  // ---- photos -----------------------------------------------------------------------------------------
  function offerPhoto(path, name) {
    try {
      const bytes = FS.readFile(path);
      const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      console.log('velvet-parlor: photo offered as "' + name + '"');
      return 1;
    } catch (e) {
      console.warn('velvet-parlor: the photo could not be offered: ' + e);
      return 0;
    }
  }

  // The settings' database, opened as emscripten's IndexedDB file system opens it (same name, version and
  // store): opened at the page's start, it is ready by the time the module reads the settings. Resolves
  // with null where there is no IndexedDB or it refuses the page (the module then says why).
  function openSettingsDb() {
    return new Promise((ok) => {
      let request;
      try {
        request = window.indexedDB && window.indexedDB.open('/data', 21);
      } catch (e) {
        settingsDbError = String(e);
      }
      if (!request) { ok(null); return; }
      request.onupgradeneeded = () => {
        const store = request.result.objectStoreNames.contains('FILE_DATA')
          ? request.transaction.objectStore('FILE_DATA') : request.result.createObjectStore('FILE_DATA');
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => { performance.mark('vp-settings-open'); ok(request.result); };
      request.onerror = (e) => { settingsDbError = String(request.error); e.preventDefault(); ok(null); };
    });
  }

  // The settings' folder lives in IndexedDB: read before the game starts. Resolves once it is read, or
  // refused (the game then keeps its settings in memory).
  function readSettings() {
    FS.mkdir('/data');
    const done = () => performance.mark('vp-settings-read');
    return settingsDb.then((db) => new Promise((ok) => {
      // Emscripten's IndexedDB file system stops the whole program where there is no IndexedDB at all.
      if (!db) {
        storage = 'refused';
        storageFailed(settingsDbError ? 'no IndexedDB: ' + settingsDbError : 'this browser gives the page no IndexedDB', '');
        ok();
        return;
      }
      try {
        FS.mount(IDBFS, {}, '/data');
        IDBFS.dbs['/data'] = db;  // the file system's own cache of open databases: ours is the one
      } catch (e) {
        storage = 'refused';
        storageFailed('no IndexedDB', e);
        ok();
        return;
      }
      FS.syncfs(true, (err) => {
        if (err) { storage = 'refused'; storageFailed('the stored settings cannot be read', err); }
        ok();
      });
    })).then(done);
  }

  // ---- start ------------------------------------------------------------------------------------------
  async function scriptText() {
    const src = params.get('script');
    if (!src) throw new Error('the script parameter names no file: use ?script=FILE');
    let response;
    try {
      response = await fetch(src, { cache: 'no-store' });
    } catch (e) {
      throw new Error('the script "' + src + '" cannot be fetched: ' + e.message);
    }
    if (!response.ok) throw new Error('the script "' + src + '" is not served (HTTP ' + response.status + ')');
    return response.text();
  }

  async function start() {
    const args = [];
    const s = surfaceSize();
    args.push('--surface', s.w + 'x' + s.h);
    for (const key of ['language', 'seed']) if (params.has(key)) args.push('--' + key, params.get(key));
    if (virtualClock && !scripted) args.push('--virtual-clock');
    if (scripted) {
      let text;
      try {
        text = await scriptText();
      } catch (e) {
        failed(e.message, kExitBadInput);
        return;
      }
      FS.writeFile('/tmp/script.txt', text);
      args.push('--script', '/tmp/script.txt');
      say('Playing the script…');
    }
    // The resources first (the game's window made before them held them back), then the window and its
    // renderer, the splash's pictures, and the game once the settings are read too.
    try {
      await filesMade;
    } catch (e) {
      failed('the game\'s pictures and sounds could not be loaded: ' + e.message);
      return;
    }
    // The game's window sets the canvas's pixels: set here as well, they would make the WebGL context
    // reallocate its drawing buffer once more.
    placeCanvas(s.w, s.h);
    // The attributes the game's renderer asks for: no alpha, depth, stencil or multisampling; the drawing
    // buffer is not kept between frames (screenshots read it within the frame). Made on a canvas of one
    // pixel, the size the game's window first gives it, the context reallocates its buffer once only.
    try {
      canvas.width = 1;
      canvas.height = 1;
      Module.preinitializedWebGLContext = canvas.getContext('webgl', {
        alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: true,
        preserveDrawingBuffer: false,
      });
    } catch (e) {
      Module.preinitializedWebGLContext = null;  // the renderer tries again and says why it cannot
    }
    performance.mark('vp-context');
    performance.mark('vp-main');
    Module.callMain(args);
    if (window.vp.exitCode !== null) return;  // it said why it cannot run
    performance.mark('vp-window');
    windowOpen = true;
    refit();
    Module._vp_resources_in();
    await settingsRead;
    started = true;
    history.pushState({ velvetParlor: true }, '');
    Module._vp_start();
  }

  let filesMade = null, settingsRead = null;
  window.Module = {
    canvas,
    noInitialRun: true,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The module compiled from its first byte on (above), instantiated with the imports it brings.
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => {
        performance.mark('vp-compiled');
        done(instance, module);
      })).catch((e) => failed('the game could not be loaded: ' + e));
      return {};
    },
    // Once the module is instantiated (its file system writes through the module's memory): the settings
    // read (the database is already open), the resource files made as soon as the package is in.
    preRun: [() => {
      settingsRead = readSettings();
      filesMade = resources.then(makeResourceFiles);
      filesMade.catch(() => {});  // said when the game would start
    }],
    onRuntimeInitialized() { performance.mark('vp-runtime'); start(); },
    onAbort(what) { failed('the game stopped: ' + what); },
    vpPersist: flushed,
    // The game asks at its start: why the settings cannot be stored ('' when they can).
    vpStorageRefused: () => (storage === 'refused' ? storageWhy : ''),
    vpOfferPhoto: offerPhoto,
    vpPlaceCanvas: placeCanvas,
    vpExited(code) {
      if (code === -1) {  // playing
        window.vp.playingAt = performance.now();  // the splash is set up; its first frame comes next
        veil.classList.add('gone');
        document.title = 'Velvet Parlor';
        return;
      }
      console.log('velvet-parlor: exit ' + code);
      window.vp.exitCode = code;
      started = false;  // the run is over: nothing more reaches the game
      if (code === 0) { veil.classList.add('gone'); document.title = 'Velvet Parlor: script done'; }
      else failed(code === kExitBadInput ? 'the script is not a runner script' : 'the run failed', code);
    },
  };

  // For tests and developers at the console.
  window.vp = {
    exitCode: null,
    storage: () => storage,
    // Resolves with 'saved', 'failed' or 'refused' (no IndexedDB) once every flush so far is in IndexedDB, or has failed to get there.
    storageSettled,
    advance: (frames) => Module._vp_advance(frames),
    callback: (name, text) => Module.ccall('vp_callback', 'number', ['string', 'string'], [name, text || '']),
    // The current frame as PNG bytes (the runner's `screenshot`).
    screenshot() {
      const path = '/tmp/vp-shot.png';
      return Module._vp_screenshot ? (Module.ccall('vp_screenshot', 'number', ['string'], [path]) ? FS.readFile(path) : null) : null;
    },
    // Every sound of the resources decoded as an effect: { tried: count, failed: [names] }.
    checkSounds() {
      const [tried, ...failed] = Module.UTF8ToString(Module._vp_check_sounds()).split('\n').filter(Boolean);
      return { tried: +tried, failed };
    },
    readData: (name) => { try { return FS.readFile('/data/' + name, { encoding: 'utf8' }); } catch (e) { return null; } },
  };
})();
