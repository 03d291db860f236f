// The game the page keeps: the game records itself, key by key, into GAME_FILE in the
// module's file system, and the page copies that into the browser's local storage each time
// the game waits for a key and when the page is hidden, from the game's first turn on (a
// game still at its title or intro has nothing worth going on with). Opened again with a
// game kept, the page asks once whether to go on with it; the game then replays it unseen
// and plays on. A won game is forgotten at the win, a quit one when it ends, and so is one
// the player says no to.
//
// What is kept is always the whole game or nothing: when the storage cannot take it (full,
// blocked) or the game has grown past KEPT_GAME_MAX_BYTES, what was kept before goes too,
// and the page says so. A kept game longer than that is never gone on with either: the
// page says so and starts a new one, however the text came to be there. Bundled in front
// of page.js, behind page_texts.js.

var kronobalSavedGame = (function () {
  'use strict';
  const STORAGE_KEY = 'kronobal.game';
  const GAME_FILE = '/game.keys';   // the game's own name for it (hosts/web/main.cpp)
  // The longest game kept: some 80,000 keys as the game records them, far beyond any game
  // played to its end. Going on with it takes the module a few MB; with this bound, any
  // text at all under STORAGE_KEY fits in its memory (see docs/page.md).
  const KEPT_GAME_MAX_BYTES = 1024 * 1024;

  const texts = kronobalPageTexts.texts;

  let remember = false;  // the page's games are ones to keep (no fixed ?time=)
  let ours = false;      // what the storage holds is this page's game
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
    ours = false;
    savedBytes = -1;
    try {
      const kept = storage();
      if (kept !== null) kept.removeItem(STORAGE_KEY);
    } catch (error) {
      // Nothing was kept then.
    }
  }

  // A line on the page saying why the game is not kept; none once it is.
  function say(why) {
    const line = document.getElementById('keeping');
    if (line === null) return;
    line.textContent = why === null ? '' : texts.notKept[why];
    line.hidden = why === null;
  }

  function bytesOf(text) {
    return new TextEncoder().encode(text).length;
  }

  // The question, over the picture, in the page's language: the letter of its first answer
  // ("[A] Ano", "[Y] Yes"), or Enter or Space on it, goes on; the letter of the second, Esc,
  // or Enter or Space on the second does not; a tap or a click answers too. A modal dialog: the page behind
  // it is inert, the focus starts on its first answer and Tab stays on its two.
  function question() {
    return new Promise((resolve) => {
      const box = document.createElement('div');
      box.id = 'saved-game';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-modal', 'true');
      box.setAttribute('aria-labelledby', 'saved-game-question');
      box.innerHTML = '<div><p id="saved-game-question"></p><button data-answer="yes"></button> ' +
                      '<button data-answer="no"></button></div>';
      box.querySelector('p').textContent = texts.keptQuestion;
      const answers = [...box.querySelectorAll('button')];
      answers[0].textContent = texts.keptYes;
      answers[1].textContent = texts.keptNo;
      const [yesKey, noKey] = [texts.keptYes, texts.keptNo].map((label) => label.charAt(1).toLowerCase());
      const behind = [...document.body.children];
      let answered = false;
      for (const button of answers) button.addEventListener('click', () => answer(button.dataset.answer === 'yes'));
      // Ahead of the page's own key handler, which must not take these keys for the game.
      function onKey(event) {
        event.stopImmediatePropagation();
        const key = event.key.toLowerCase();
        const focused = answers.indexOf(document.activeElement);
        if (key === yesKey || key === noKey || key === 'escape') {
          event.preventDefault();
          answer(key === yesKey);
        } else if (key === 'enter' || key === ' ') {
          event.preventDefault();
          answer(focused !== 1);
        } else if (key === 'tab' || key === 'arrowleft' || key === 'arrowright') {
          event.preventDefault();
          const back = (key === 'tab' && event.shiftKey) || key === 'arrowleft';
          answers[(Math.max(focused, 0) + (back ? answers.length - 1 : 1)) % answers.length].focus();
        }
      }
      function answer(yes) {
        if (answered) return;
        answered = true;
        window.removeEventListener('keydown', onKey, true);
        for (const element of behind) element.inert = false;
        box.remove();
        resolve(yes);
      }
      window.addEventListener('keydown', onKey, true);
      for (const element of behind) element.inert = true;
      document.body.appendChild(box);
      answers[0].focus();
    });
  }

  function save() {
    if (!remember || kronobal.state !== 'running') return;
    if (!_kronobal_playing_turns()) {
      // Before the first turn nothing is kept yet; after the last (a win) nothing is left.
      if (ours) forget();
      return;
    }
    let size = 0;
    try {
      size = FS.stat(GAME_FILE).size;
    } catch (error) {
      return;   // not recorded: nothing to keep
    }
    if (size === savedBytes) return;
    if (size > KEPT_GAME_MAX_BYTES) {
      if (ours) forget();
      say('long');
      return;
    }
    const kept = storage();
    try {
      if (kept === null) throw new Error('no storage');
      kept.setItem(STORAGE_KEY, FS.readFile(GAME_FILE, {encoding: 'utf8'}));
      savedBytes = size;
      ours = true;
      say(null);
    } catch (error) {
      // Full or gone: what it holds is an older state of this game, which must not be
      // offered as this one. The game plays on unkept; the next wait tries again.
      if (ours) forget();
      say('full');
    }
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);

  return {
    // At the page's start. `keep`: the page plays games of the player's own (no fixed
    // ?time=), which it keeps, and the first may go on with the kept one. Resolves to the
    // kept recording to go on with, or null for a new game.
    ask(keep) {
      remember = keep;
      const recording = keep ? kept() : null;
      if (recording === null) return Promise.resolve(null);
      if (bytesOf(recording) > KEPT_GAME_MAX_BYTES) {
        forget();
        say('refused');
        return Promise.resolve(null);
      }
      return question().then((yes) => {
        if (yes) {
          ours = true;   // the game goes on in the same recording
          return recording;
        }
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

    // The game is over, won or quit: nothing is left to go on with. The next game is kept
    // anew from its own first turn.
    ended() {
      if (remember) forget();
      say(null);
    },
  };
})();
