// The page around the game: the canvas the host draws on, the keys it reads, the buttons and
// taps of a touch screen, the font fetched from beside the page, and the start. Bundled in
// front of the game's module script (emcc --pre-js), so Module, FS, HEAPU8 and callMain are
// the module's own.

var kronobal = (function () {
  'use strict';
  const WIDTH = 720, HEIGHT = 400;          // the picture, in pixels
  const SHOWN_HEIGHT = 540;                 // its height at scale 1: the PC's 4:3 monitor
  const ALT = 1, CTRL = 2, ALT_GRAPH = 4;   // the modifier bits the module reads

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const stage = document.getElementById('stage');
  const keys = [];
  let wakeReader = null;   // resolves the promise a key read sleeps on
  let image = null;        // an ImageData over the host's pixels in the module's memory

  const page = {
    state: 'loading',      // 'ready' once the module runs, 'running' once the game does
    frames: 0,             // pictures put on the canvas
    firstFrameMs: null,    // performance.now() of the first
    waitingForKey: false,  // a key read sleeps, nothing queued: the game waits for the player

    takeKey() { return keys.length > 0 ? keys.shift() : -1; },

    keyArrival(timeoutMs) {
      kronobalSavedGame.save();
      if (keys.length > 0) return Promise.resolve();
      page.waitingForKey = true;
      return new Promise((resolve) => {
        wakeReader = resolve;
        if (timeoutMs >= 0) setTimeout(resolve, timeoutMs);
      }).then(() => { page.waitingForKey = false; });
    },

    show(pixels, x, y, width, height) {
      if (image === null || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels)
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
      context.putImageData(image, 0, 0, x, y, width, height);
      page.frames++;
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
    },

    // The screen's text, row by row, as the player reads it: for a screen reader, a test.
    text() { return page.state === 'running' ? UTF8ToString(_kronobal_screen_text()) : ''; },

    press(key) {
      keys.push(key);
      page.waitingForKey = false;
      if (wakeReader !== null) {
        const wake = wakeReader;
        wakeReader = null;
        wake();
      }
    },
  };

  // A browser key event, a button's key name: the PC key, or -1 when the game has none.
  // The module's functions are called directly: while the game sleeps, ccall would wait for
  // the game to end instead.
  function pcKey(key, code, modifiers) {
    if (page.state === 'loading') return -1;
    const stack = stackSave();
    try {
      return _kronobal_key_event(onStack(key), onStack(code), modifiers);
    } finally {
      stackRestore(stack);
    }
  }

  function onStack(text) {
    const size = lengthBytesUTF8(text) + 1;
    const place = stackAlloc(size);
    stringToUTF8(text, place, size);
    return place;
  }

  window.addEventListener('keydown', (event) => {
    const altGraph = event.getModifierState('AltGraph');
    const modifiers = (event.altKey && !altGraph ? ALT : 0) | (event.ctrlKey || event.metaKey ? CTRL : 0) |
                      (altGraph ? ALT_GRAPH : 0);
    const key = pcKey(event.key, event.code, modifiers);
    if (key < 0) return;   // F11, F12, Ctrl+R: the browser's
    event.preventDefault();  // Alt+letter and F1-F10 are the game's, not the browser's menus
    page.press(key);
  });

  // The largest whole scale of the 4:3 picture in device pixels, so every pixel of the
  // picture is as wide as the next; a screen too small for scale 1 shows it smaller, smooth.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const width = stage.clientWidth * ratio, height = stage.clientHeight * ratio;
    const scale = Math.floor(Math.min(width / WIDTH, height / SHOWN_HEIGHT));
    let shownWidth, shownHeight;
    if (scale >= 1) {
      shownWidth = WIDTH * scale;
      shownHeight = SHOWN_HEIGHT * scale;
    } else {
      const fraction = Math.min(width / WIDTH, height / SHOWN_HEIGHT);
      shownWidth = Math.floor(WIDTH * fraction);
      shownHeight = Math.floor(SHOWN_HEIGHT * fraction);
    }
    canvas.style.width = shownWidth / ratio + 'px';
    canvas.style.height = shownHeight / ratio + 'px';
    canvas.classList.toggle('sharp', scale >= 1);
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  function useTouch() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
    fit();
  }
  if (navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches) useTouch();
  window.addEventListener('touchstart', useTouch, {passive: true});

  // A tap on the picture presses the key of what is under it: a command, an exit, an entry.
  function tap(clientX, clientY) {
    if (page.state !== 'running') return;
    const box = canvas.getBoundingClientRect();
    const key = _kronobal_key_at((clientX - box.left) / box.width, (clientY - box.top) / box.height);
    if (key >= 0) page.press(key);
  }
  canvas.addEventListener('touchend', (event) => {
    const touch = event.changedTouches[0];
    if (touch === undefined) return;
    event.preventDefault();   // no click after it, no zoom
    tap(touch.clientX, touch.clientY);
  });
  canvas.addEventListener('click', (event) => tap(event.clientX, event.clientY));

  for (const button of document.querySelectorAll('#buttons button')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());  // keep the focus
    button.addEventListener('click', () => {
      const key = pcKey(button.dataset.key, '', 0);
      if (key >= 0) page.press(key);
    });
  }

  document.getElementById('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    canvas.focus();
  });

  // The game's font lies beside the page; without it the game uses the PC's own.
  const font = fetch('zodid.fnt')
    .then((response) => (response.ok ? response.arrayBuffer() : null))
    .catch(() => null);

  // For tests and replays: ?time=SECONDS fixes the clock at the start (since 1970), as
  // kronobal-script's --time does: decimal digits only, at most the last second of 9999.
  const LATEST_TIME = '253402300799';
  const asked = new URLSearchParams(window.location.search).get('time');
  const digits = asked !== null && /^[0-9]+$/.test(asked) ? asked.replace(/^0+(?=.)/, '') : null;
  const timeUsable = digits !== null &&
    (digits.length < LATEST_TIME.length || (digits.length === LATEST_TIME.length && digits <= LATEST_TIME));
  if (asked !== null && !timeUsable)
    console.warn(`?time=${JSON.stringify(asked.slice(0, 40))} ignored: it takes seconds since 1970, 0 to ${LATEST_TIME}`);
  const startTime = timeUsable ? digits : String(Math.floor(Date.now() / 1000));

  // A game the page kept goes on, if the player wants it to (saved_game.js).
  const kept = kronobalSavedGame.ask(asked === null);

  Module.noInitialRun = true;
  Module.onRuntimeInitialized = () => {
    page.state = 'ready';
    Promise.all([font, kept]).then(([bytes, recording]) => {
      if (bytes !== null) FS.writeFile('zodid.fnt', new Uint8Array(bytes));
      page.state = 'running';
      callMain([startTime, ...kronobalSavedGame.mainArguments(recording)]);
    });
  };

  fit();
  canvas.focus();
  return page;
})();
