// The game the page keeps: the game records itself, key by key, into GAME_FILE in the
// module's file system, and the page copies that into the browser's local storage each time
// the game waits for a key and when the page is hidden. Opened again with a game kept, the
// page asks once whether to go on with it; the game then replays it unseen and plays on.
// A won or quit game, or the answer no, forgets it. Without storage (or with it full) the
// page plays as it always did, and says nothing. Bundled in front of page.js.

var kronobalSavedGame = (function () {
  'use strict';
  const STORAGE_KEY = 'kronobal.game';
  const GAME_FILE = '/game.keys';   // the game's own name for it (hosts/web/main.cpp)

  let keeping = false;   // this page's game is one to keep
  let savedBytes = -1;   // how much of the file the storage holds

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;   // blocked
    }
  }

  function kept() {
    try {
      const kept = storage();
      return kept === null ? null : kept.getItem(STORAGE_KEY);
    } catch (error) {
      return null;
    }
  }

  function forget() {
    try {
      const kept = storage();
      if (kept !== null) kept.removeItem(STORAGE_KEY);
    } catch (error) {
      // Nothing was kept then.
    }
  }

  // The question, over the picture: A or a tap on "Ano" goes on; N, Esc or "Ne" does not.
  function question() {
    return new Promise((resolve) => {
      const box = document.createElement('div');
      box.id = 'saved-game';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'saved-game-question');
      box.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;align-items:center;' +
                          'justify-content:center;background:rgba(0,0,0,0.8);font:bold 20px monospace';
      box.innerHTML =
          '<div style="background:#0000aa;color:#fff;border:2px solid #aaa;padding:24px 32px;text-align:center">' +
          '<p id="saved-game-question" style="margin:0 0 20px">Pokračovat ve hře?</p>' +
          '<button data-answer="yes">[A] Ano</button> <button data-answer="no">[N] Ne</button></div>';
      for (const button of box.querySelectorAll('button')) {
        button.style.cssText = 'font:bold 20px monospace;min-width:120px;min-height:44px;margin:0 8px;' +
                               'background:#aaa;color:#000;border:0;border-radius:4px;cursor:pointer';
        button.addEventListener('click', () => answer(button.dataset.answer === 'yes'));
      }
      // Ahead of the page's own key handler, which must not take these keys for the game.
      function onKey(event) {
        event.stopImmediatePropagation();
        const key = event.key.toLowerCase();
        if (key === 'a' || key === 'n' || key === 'escape') {
          event.preventDefault();
          answer(key === 'a');
        }
      }
      function answer(yes) {
        window.removeEventListener('keydown', onKey, true);
        box.remove();
        const screen = document.getElementById('screen');
        if (screen !== null) screen.focus();
        resolve(yes);
      }
      window.addEventListener('keydown', onKey, true);
      document.body.appendChild(box);
      box.querySelector('button').focus();
    });
  }

  function save() {
    if (!keeping) return;
    try {
      const size = FS.stat(GAME_FILE).size;
      if (size === savedBytes) return;
      const kept = storage();
      if (kept === null) return;
      kept.setItem(STORAGE_KEY, FS.readFile(GAME_FILE, {encoding: 'utf8'}));
      savedBytes = size;
    } catch (error) {
      // No file yet, or the storage is full or gone: the game plays on unkept.
    }
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);

  return {
    // At the page's start. `remember`: a game of the player's own (no fixed ?time=), which
    // the page keeps, and which may go on with the kept one. Resolves to the kept recording
    // to go on with, or null for a new game.
    ask(remember) {
      keeping = remember;
      const recording = remember ? kept() : null;
      if (recording === null) return Promise.resolve(null);
      return question().then((yes) => {
        if (yes) return recording;
        forget();
        return null;
      });
    },

    // What main is called with after the start time, once the module runs: the kept game
    // put where the game goes on with it.
    mainArguments(recording) {
      if (recording === null) return [];
      FS.writeFile(GAME_FILE, recording);
      return ['continue'];
    },

    // The game waits for a key: every key so far is in its file.
    save,

    // The game is over, won or quit: nothing is left to go on with.
    ended() {
      if (!keeping) return;
      keeping = false;
      forget();
    },
  };
})();
