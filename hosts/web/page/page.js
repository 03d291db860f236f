// The page around the game: the canvas the host draws on, the keys it reads, the buttons and
// taps of a touch screen (the buttons from the game's own key labels), the screen as text for a screen reader and the text view, the
// help, the font fetched from beside the page, and the start. Bundled in front of the
// game's module script (emcc --pre-js), so Module, FS, HEAPU8 and callMain are the
// module's own.

var kronobal = (function () {
  'use strict';
  const WIDTH = 720, HEIGHT = 400;          // the picture, in pixels
  const ALT = 1, CTRL = 2, ALT_GRAPH = 4;   // the modifier bits the module reads
  const ROWS = 25;
  // Texts told within this long of each other stay in the live region together: keys typed
  // ahead change the screen faster than a screen reader looks at it.
  const GATHER_MS = 150;
  // The VGA's 16 colours, as the text view shows them.
  const COLOURS = ['#000', '#00a', '#0a0', '#0aa', '#a00', '#a0a', '#a50', '#aaa',
                   '#555', '#55f', '#5f5', '#5ff', '#f55', '#f5f', '#ff5', '#fff'];

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const stage = document.getElementById('stage');
  const textView = document.getElementById('text');
  const news = document.getElementById('news');
  const help = document.getElementById('help');
  const textButton = document.getElementById('text-button');
  const gameOverPanel = document.getElementById('game-over');
  const keys = [];
  let wakeReader = null;   // resolves the promise a key read sleeps on
  let startNextGame = null;  // resolves the promise main sleeps on between games

  // The host's 720x400 picture in the module's memory, and the canvas's copy of it at the
  // whole scale: every pixel `across` canvas pixels wide and `down` tall, nearest-neighbour.
  // The canvas's CSS size then carries it, smoothly, the rest of the way to 4:3.
  let pixelsAt = -1;
  let source = null;       // Uint32Array over the host's pixels
  let image = null;        // an ImageData over them, for the canvas at scale 1
  let across = 1, down = 1;
  let scaled = null, scaledWords = null;

  const page = {
    state: 'loading',      // 'ready' once the module runs, 'running' once the game does, 'over' between games
    frames: 0,             // pictures put on the canvas
    firstFrameMs: null,    // performance.now() of the first
    waitingForKey: false,  // a key read sleeps, nothing queued: the game waits for the player
    announcements: 0,      // times the live region was given new text

    takeKey() { return keys.length > 0 ? keys.shift() : -1; },

    keyArrival(timeoutMs) {
      kronobalSavedGame.save();
      makeButtons();
      if (keys.length > 0) return Promise.resolve();
      page.waitingForKey = true;
      return new Promise((resolve) => {
        wakeReader = resolve;
        if (timeoutMs >= 0) setTimeout(resolve, timeoutMs);
      }).then(() => { page.waitingForKey = false; });
    },

    // The picture changed in the rectangle: put on the canvas at the next animation frame,
    // once however often it changed meanwhile, as it is then (the pixels stay where they are).
    show(pixels, x, y, width, height) {
      pixelsAt = pixels;
      if (changed === null) {
        changed = {left: x, top: y, right: x + width, bottom: y + height};
        requestAnimationFrame(showChanged);
      } else {
        changed.left = Math.min(changed.left, x);
        changed.top = Math.min(changed.top, y);
        changed.right = Math.max(changed.right, x + width);
        changed.bottom = Math.max(changed.bottom, y + height);
      }
    },

    // The game reads a key, or pauses long after a flying line has landed: the screen
    // stands still to be read.
    still() { settle(); },

    // The screen's text, row by row, as the player reads it: for a screen reader, a test.
    text() { return page.state === 'running' || page.state === 'over' ? UTF8ToString(_kronobal_screen_text()) : ''; },

    // The game has ended, won or quit (hosts/web/main.cpp): the page forgets it, says so,
    // and resolves with the start time of the next game once the player asks for one.
    gameOver() {
      kronobalSavedGame.ended();
      page.state = 'over';
      gameOverPanel.hidden = false;
      announce([...gameOverPanel.querySelectorAll('p')].map((line) => line.textContent).join(' '));
      document.getElementById('new-game').focus({preventScroll: true});
      return new Promise((resolve) => { startNextGame = resolve; });
    },

    // The whole scale the canvas is drawn at, across and down.
    scale() { return {across, down}; },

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

  let changed = null;  // the rectangle shown changed since the last animation frame
  function showChanged() {
    if (source === null || source.buffer !== HEAPU8.buffer || source.byteOffset !== pixelsAt) {
      source = new Uint32Array(HEAPU8.buffer, pixelsAt, WIDTH * HEIGHT);
      image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixelsAt, WIDTH * HEIGHT * 4), WIDTH, HEIGHT);
    }
    const rectangle = changed;
    changed = null;
    paint(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
    page.frames++;
    if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
    if (document.body.classList.contains('text-view')) requestTextView();
  }

  function paint(x, y, width, height) {
    if (across === 1 && down === 1) {
      context.putImageData(image, 0, 0, x, y, width, height);
      return;
    }
    const rowWidth = WIDTH * across;
    for (let row = y; row < y + height; ++row) {
      const first = row * down * rowWidth + x * across;
      let out = first;
      for (let at = row * WIDTH + x, end = at + width; at < end; ++at) {
        const pixel = source[at];
        for (let k = 0; k < across; ++k) scaledWords[out++] = pixel;
      }
      for (let k = 1; k < down; ++k) scaledWords.copyWithin(first + k * rowWidth, first, out);
    }
    context.putImageData(scaled, 0, 0, x * across, y * down, width * across, height * down);
  }

  // The largest 4:3 picture that fits, in device pixels; drawn at the largest whole scale
  // that fits in it on either axis, the rest smooth. Where the whole scale is the size,
  // nothing is smoothed.
  function fit() {
    if (document.body.classList.contains('text-view')) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(stage.clientWidth * ratio), height = Math.round(stage.clientHeight * ratio);
    if (width <= 0 || height <= 0) return;
    const byHeight = width * 3 >= height * 4;
    const shownWidth = Math.max(1, byHeight ? Math.floor(height * 4 / 3) : width);
    const shownHeight = Math.max(1, byHeight ? height : Math.floor(width * 3 / 4));
    const newAcross = Math.max(1, Math.floor(shownWidth / WIDTH));
    const newDown = Math.max(1, Math.floor(shownHeight / HEIGHT));
    if (newAcross !== across || newDown !== down) {
      across = newAcross;
      down = newDown;
      canvas.width = WIDTH * across;
      canvas.height = HEIGHT * down;
      if (across === 1 && down === 1) {
        scaled = scaledWords = null;
      } else {
        scaled = new ImageData(WIDTH * across, HEIGHT * down);
        scaledWords = new Uint32Array(scaled.data.buffer);
      }
      if (source !== null) paint(0, 0, WIDTH, HEIGHT);
    }
    canvas.style.width = shownWidth / ratio + 'px';
    canvas.style.height = shownHeight / ratio + 'px';
    canvas.classList.toggle('sharp', shownWidth === canvas.width && shownHeight === canvas.height);
  }
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);

  // The screen's cells from the module: rows of {text, cells}, a cell's word holding its
  // character and colours (screen_cells.cpp).
  function readScreen() {
    const at = _kronobal_screen_cells() >> 2;
    const columns = HEAPU32[at];
    const rows = [];
    for (let row = 0; row < ROWS; ++row) {
      const words = HEAPU32.subarray(at + 1 + row * columns, at + 1 + (row + 1) * columns);
      let text = '';
      for (const word of words) text += String.fromCodePoint(word >>> 8);
      rows.push({text: text.replace(/\s+$/, ''), words});
    }
    return rows;
  }

  // The text view and the screen reader's copy: 25 rows, runs of one colour as spans.
  const shownRows = [];
  function renderText(rows) {
    if (textView.childElementCount !== ROWS) {
      textView.textContent = '';
      for (let row = 0; row < ROWS; ++row) textView.appendChild(document.createElement('div'));
    }
    rows.forEach((row, index) => {
      const key = row.text + '\u0000' + row.words.join(',');
      if (shownRows[index] === key) return;
      shownRows[index] = key;
      const line = textView.children[index];
      line.textContent = '';
      line.classList.toggle('blank', row.text === '');
      // Trailing blanks on black are nothing to show.
      let end = row.words.length;
      while (end > 0 && (row.words[end - 1] >>> 8) === 0x20 && ((row.words[end - 1] >> 4) & 7) === 0) --end;
      let start = 0;
      while (start < end) {
        const colours = row.words[start] & 0xFF;
        let stop = start;
        let text = '';
        while (stop < end && (row.words[stop] & 0xFF) === colours) text += String.fromCodePoint(row.words[stop++] >>> 8);
        const span = document.createElement('span');
        span.textContent = text;
        span.style.color = COLOURS[colours & 15];
        if (colours >> 4) span.style.backgroundColor = COLOURS[colours >> 4];
        line.appendChild(span);
        start = stop;
      }
    });
  }

  let textViewFrame = false;
  function requestTextView() {
    if (textViewFrame) return;
    textViewFrame = true;
    requestAnimationFrame(() => {
      textViewFrame = false;
      if (page.state === 'running') renderText(readScreen());
      stage.scrollTop = stage.scrollHeight;   // the game writes from the bottom up
    });
  }

  // What a screen reader is told, whenever the game reads a key (typed ahead or not) or
  // lets a landed line stand: what the game has written since, as the module says it
  // (hosts/news, the same for plain lines), its paragraphs run together.
  function settle() {
    if (page.state !== 'running') return;
    renderText(readScreen());
    const said = UTF8ToString(_kronobal_screen_news()).split('\n').filter((text) => text !== '');
    if (said.length > 0) announce(said.join('\n'));
  }

  // Each text told is a line of its own in the live region, so a screen reader says it
  // once, however soon the next one comes. Those told within GATHER_MS of the first stay
  // together; the next after that clears them.
  let gathering = false;
  function announce(text) {
    page.announcements++;
    const line = document.createElement('div');
    line.textContent = text;
    if (!gathering) {
      gathering = true;
      setTimeout(() => { gathering = false; }, GATHER_MS);
      news.textContent = '';
    }
    news.appendChild(line);
  }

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

  function pressNamed(name) {
    const key = pcKey(name, '', 0);
    if (key >= 0) page.press(key);
  }

  // The player asks for a new game after one has ended: it starts at its title, with none
  // of the keys that asked for it.
  function newGame() {
    if (page.state !== 'over') return;
    gameOverPanel.hidden = true;
    keys.length = 0;
    page.state = 'running';
    backToGame();
    const start = startNextGame;
    startNextGame = null;
    start(Number(startTime()));
  }
  gameOverPanel.addEventListener('click', newGame);   // the button, or a tap anywhere

  window.addEventListener('keydown', (event) => {
    if (help.open) return;   // the help's own: Esc closes it
    // Tab moves between the page's controls; Enter and Space press the one that has focus.
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) return;
    if (page.state === 'over') {
      // Any key the game would take starts the next game; the browser's own stay its.
      if (pcKey(event.key, event.code, 0) < 0 || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      newGame();
      return;
    }
    if ((event.key === 'Enter' || event.key === ' ') && event.target.closest && event.target.closest('#tools'))
      return;
    const altGraph = event.getModifierState('AltGraph');
    const modifiers = (event.altKey && !altGraph ? ALT : 0) | (event.ctrlKey || event.metaKey ? CTRL : 0) |
                      (altGraph ? ALT_GRAPH : 0);
    const key = pcKey(event.key, event.code, modifiers);
    if (key < 0) return;   // F11, F12, Ctrl+R: the browser's
    event.preventDefault();  // Alt+letter and F1-F10 are the game's, not the browser's menus
    page.press(key);
  });

  function useTouch() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
    fit();
  }
  if (navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches) useTouch();
  window.addEventListener('touchstart', useTouch, {passive: true});

  // A tap on the picture presses the key of what is under it: a command, an exit, an entry;
  // anywhere else Space, which ends the title, the intro and every wait for a key.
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
  // In the text view a tap on a letter stands for the cell of that letter.
  function keyInText(clientX, clientY) {
    const range = document.caretRangeFromPoint ? document.caretRangeFromPoint(clientX, clientY) : null;
    const span = range ? range.startContainer.parentElement : null;
    const line = span ? span.parentElement : null;
    if (line === null || line.parentElement !== textView) return -1;
    let column = range.startOffset;
    for (let before = span.previousSibling; before !== null; before = before.previousSibling)
      column += before.textContent.length;
    const row = Array.prototype.indexOf.call(textView.children, line);
    const columns = HEAPU32[_kronobal_screen_cells() >> 2];
    return _kronobal_key_at((column + 0.5) / columns, (row + 0.5) / ROWS);
  }
  textView.addEventListener('click', (event) => {
    if (page.state !== 'running') return;
    const key = keyInText(event.clientX, event.clientY);
    if (key >= 0) page.press(key);
    else pressNamed(' ');
  });

  // The touch screen's buttons: the game's keys as its own labels name them, in the
  // edition the game is played in (a kept game goes on in its own), then Esc, Enter, Space
  // and the item letters the others leave. Made again whenever that edition changes.
  let buttonsEdition = null;
  function makeButtons() {
    const lines = UTF8ToString(_kronobal_key_labels()).split('\n');
    const edition = lines[0];
    if (edition === buttonsEdition) return;
    buttonsEdition = edition;
    textView.lang = news.lang = edition;
    const words = kronobalPageTexts.textsOf(edition);
    const [take, examine, use, drop, inventory, boss, quit, north, south, east, west, up, down, yes, no] =
      lines.slice(1).map((label) => {
        // The word as it is written: a key's capital inside a word ("V~E~zmi") small again.
        const plain = label.replace(/(\p{L})~(\p{L})~/u, (all, before, key) => before + key.toLowerCase())
                           .replace(/~/g, '').replace(/!$/, '');
        return {key: (label.match(/~(.)/) || ['', ''])[1].toLowerCase(), name: plain};
      });
    const box = document.getElementById('buttons');
    box.textContent = '';
    const add = (key, shown, small, label, className) => {
      const button = document.createElement('button');
      button.tabIndex = -1;
      button.dataset.key = key;
      button.setAttribute('aria-label', label);
      if (className) button.className = className;
      const b = document.createElement('b');
      b.textContent = shown;
      const note = document.createElement('small');
      note.textContent = small;
      button.append(b, note);
      button.addEventListener('mousedown', (event) => event.preventDefault());  // keep the focus
      button.addEventListener('click', () => pressNamed(button.dataset.key));
      box.appendChild(button);
    };
    const command = (entry, arrow = '') =>
      add(entry.key, entry.key.toUpperCase(), entry.name + arrow, `${entry.name} (${entry.key.toUpperCase()})`);
    for (const entry of [take, examine, use, drop, inventory, quit]) command(entry);
    command(north, ' ↑');
    command(south, ' ↓');
    command(east, ' →');
    command(west, ' ←');
    for (const entry of [up, down, boss]) command(entry);
    add(yes.key, yes.key.toUpperCase(), words.yes, `${words.yes} (${yes.key.toUpperCase()})`);
    add(no.key, no.key.toUpperCase(), words.no, `${words.no} (${no.key.toUpperCase()})`);
    add('Escape', 'Esc', words.quitEsc, words.quitEscLabel);
    add('Enter', '⏎', 'Enter', words.enterLabel);
    add(' ', '␣', words.space, words.spaceLabel);
    // The item menus' letters, A to L, where no other button has them.
    const taken = new Set([...box.querySelectorAll('button')].map((button) => button.dataset.key));
    for (const letter of 'abcdefghijkl') {
      if (!taken.has(letter)) add(letter, letter.toUpperCase(), words.item, `${words.itemLabel} ${letter.toUpperCase()}`, 'letter');
    }
  }
  document.getElementById('language-button').addEventListener('click', () => kronobalPageTexts.switchLanguage());

  // Zpět (Undo) is Backspace, which at a turn screen takes back the last turn.
  const undoButton = document.getElementById('undo-button');
  undoButton.addEventListener('mousedown', (event) => event.preventDefault());
  undoButton.addEventListener('click', () => pressNamed('Backspace'));

  function backToGame() { stage.focus({preventScroll: true}); }

  textButton.addEventListener('click', () => {
    const on = document.body.classList.toggle('text-view');
    textButton.setAttribute('aria-pressed', String(on));
    if (on && page.state === 'running') renderText(readScreen());
    fit();
    stage.scrollTop = stage.scrollHeight;
    backToGame();
  });

  // The dialog gives its close button the focus, which would scroll a phone's help to its
  // end: it opens at its heading.
  document.getElementById('help-button').addEventListener('click', () => {
    help.showModal();
    help.scrollTop = 0;
  });
  document.getElementById('help-close').addEventListener('click', () => help.close());
  help.addEventListener('click', () => help.close());   // a tap anywhere closes it
  help.addEventListener('close', backToGame);

  document.getElementById('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
    backToGame();
  });

  // After one visit the page plays offline: a service worker keeps its files, one build's
  // set at a time (sw.js). A new build that takes over while this page is still loading
  // loads it again, wholly from the new set.
  if ('serviceWorker' in navigator && /^https?:$/.test(window.location.protocol)) {
    const controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled && page.state === 'loading') window.location.reload();
    });
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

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
  // Every game starts at the fixed time when there is one, else at the moment it starts.
  const startTime = () => (timeUsable ? digits : String(Math.floor(Date.now() / 1000)));

  fit();
  backToGame();
  // A game the page kept goes on, if the player wants it to (saved_game.js). The question
  // takes the focus, and gives it back to the game when it is answered.
  const kept = kronobalSavedGame.ask(asked === null).then((recording) => {
    backToGame();
    return recording;
  });

  Module.noInitialRun = true;
  Module.onRuntimeInitialized = () => {
    page.state = 'ready';
    Promise.all([font, kept]).then(([bytes, recording]) => {
      if (bytes !== null) FS.writeFile('zodid.fnt', new Uint8Array(bytes));
      page.state = 'running';
      callMain([startTime(), kronobalPageTexts.language, ...kronobalSavedGame.mainArguments(recording)]);
      makeButtons();
    });
  };

  return page;
})();
