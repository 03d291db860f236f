// The page's own texts in each edition of the game, and which edition the page plays: the
// one ?lang= names (en or cs), else the one the player last switched to, else Czech for a
// browser that prefers Czech or Slovak in any of its languages and English for every other.
// The keys of the touch screen's buttons are not here: the game says them (its
// kronobal_key_labels), so that a button always sends the key its label has in the game.
// Bundled in front of saved_game.js and page.js.

var kronobalPageTexts = (function () {
  'use strict';
  const STORAGE_KEY = 'kronobal.language';
  const TEXTS = {
    cs: {
      description: 'Kronobal, česká textová hra z časů DOSu: cestovatel časem uvízl v dávné minulosti.',
      help: 'Nápověda',
      textView: 'Text místo obrazu',
      fullscreen: 'Celá obrazovka',
      undo: 'Zpět',
      undoTitle: 'Zpět o jeden tah (Backspace)',
      language: 'EN',
      languageTitle: 'Play in English',
      quitEsc: 'konec',
      quitEscLabel: 'Konec (Esc)',
      enterLabel: 'Klávesa Enter',
      space: 'mezerník',
      spaceLabel: 'Mezerník',
      item: 'položka',
      itemLabel: 'Položka',
      yes: 'Ano',
      no: 'Ne',
      gameOver: 'Hra skončila.',
      gameOverHint: 'Novou hru začneš kteroukoli klávesou nebo ťuknutím.',
      newGame: 'Nová hra',
      close: 'Zavřít (Esc)',
      helpHtml: `
  <p>Na každou akci stačí jedna klávesa (na velikosti písmen nezáleží): zvýrazněné písmeno v řádku nabídky nebo
    u východu. Na dotykové obrazovce stačí ťuknout na zvýrazněné písmeno, na východ nebo na položku nabídky;
    ťuknutí kamkoli jinam funguje jako mezerník.</p>
  <table>
    <tr><th>klávesa</th><th>co dělá</th></tr>
    <tr><td><kbd>E</kbd></td><td>vezmi věc (<i>VEzmi</i>): ukáže, co tu leží; zvol písmeno věci a pak stiskni Enter</td></tr>
    <tr><td><kbd>P</kbd></td><td>prozkoumej věc, kterou neseš (<i>Prozkoumej</i>)</td></tr>
    <tr><td><kbd>U</kbd></td><td>použij věc, kterou neseš (<i>PoUžij</i>)</td></tr>
    <tr><td><kbd>O</kbd></td><td>polož věc (<i>POlož</i>)</td></tr>
    <tr><td><kbd>C</kbd></td><td>co neseš (<i>Co neseš</i>)</td></tr>
    <tr><td><kbd>S J V Z</kbd>, šipky</td><td>jdi na sever, na jih, na východ, na západ</td></tr>
    <tr><td><kbd>N D</kbd></td><td>vylez nahoru, slez dolů (<i>Nahoru, Dolů</i>)</td></tr>
    <tr><td><kbd>A</kbd></td><td>klávesa Antišéf (<i>Antišéf!</i>); v prohlížeči hra jen oznámí, že to nejde; klávesou <kbd>C</kbd> se do ní vrátíš</td></tr>
    <tr><td><kbd>K</kbd>, <kbd>Esc</kbd></td><td>konec hry (<i>Konec!</i>); hra se nejdřív zeptá a ty odpovíš <kbd>A</kbd>, nebo <kbd>N</kbd></td></tr>
    <tr><td><kbd>Backspace</kbd>, <b>Zpět</b></td><td>vezme zpět poslední tah; každé další stisknutí vezme zpět ještě jeden, až k prvnímu tahu</td></tr>
  </table>
  <p>Titulní obrazovku a úvod ukončí kterákoli klávesa (titulní až poté, co doletí její tři řádky). Tlačítko <b>Aa</b>
    přepne obraz na text, který se dá zvětšit a který čte i čtečka obrazovky: ta ohlásí, co je na obrazovce nového,
    vždy když hra čeká na klávesu. Tlačítko <b>EN</b> přepne hru do angličtiny a stránka si to zapamatuje. Po konci
    hry začne novou hru kterákoli klávesa nebo ťuknutí.</p>
  <p class="other-language" lang="en">The game in English: the button <b>EN</b> at the top switches to it.</p>`,
      notKept: {
        full: 'Hru nelze uložit, úložiště prohlížeče je plné: po zavření stránky v ní nepůjde pokračovat.',
        long: 'Hra je na uložení příliš dlouhá: po zavření stránky v ní nepůjde pokračovat.',
        refused: 'Uložená hra je příliš dlouhá, nelze v ní pokračovat. Začíná nová hra.',
      },
      keptQuestion: 'Pokračovat ve hře?',
      keptYes: '[A] Ano',
      keptNo: '[N] Ne',
    },
    en: {
      description: 'Kronobal, a Czech text adventure from the days of DOS: a time traveler stranded in the distant past.',
      help: 'Help',
      textView: 'Text instead of the picture',
      fullscreen: 'Full screen',
      undo: 'Undo',
      undoTitle: 'Take back one turn (Backspace)',
      language: 'CS',
      languageTitle: 'Hrát česky',
      quitEsc: 'quit',
      quitEscLabel: 'Quit (Esc)',
      enterLabel: 'Enter key',
      space: 'space',
      spaceLabel: 'Space bar',
      item: 'item',
      itemLabel: 'Item',
      yes: 'Yes',
      no: 'No',
      gameOver: 'The game is over.',
      gameOverHint: 'Any key or a tap starts a new game.',
      newGame: 'New game',
      close: 'Close (Esc)',
      helpHtml: `
  <p>One key is all an action takes (upper or lower case alike): the highlighted letter in the menu line or of
    an exit. On a touch screen, tap a highlighted letter, an exit or a menu entry; a tap anywhere else works as
    Space.</p>
  <table>
    <tr><th>key</th><th>what it does</th></tr>
    <tr><td><kbd>T</kbd></td><td>take a thing (<i>Take</i>): shows what lies here; choose the thing's letter, then press Enter</td></tr>
    <tr><td><kbd>X</kbd></td><td>examine something you carry (<i>EXamine</i>)</td></tr>
    <tr><td><kbd>U</kbd></td><td>use something you carry (<i>Use</i>)</td></tr>
    <tr><td><kbd>D</kbd></td><td>drop a thing (<i>Drop</i>)</td></tr>
    <tr><td><kbd>I</kbd></td><td>what you carry (<i>Inventory</i>)</td></tr>
    <tr><td><kbd>N S E W</kbd>, arrows</td><td>walk north, south, east, west</td></tr>
    <tr><td><kbd>P O</kbd></td><td>climb up, climb down (<i>UP, DOwn</i>)</td></tr>
    <tr><td><kbd>B</kbd></td><td>the boss key (<i>Anti-Boss!</i>); in a browser the game only says it cannot; <kbd>C</kbd> takes you back</td></tr>
    <tr><td><kbd>Q</kbd>, <kbd>Esc</kbd></td><td>quit the game (<i>Quit!</i>); it asks first, and you answer <kbd>Y</kbd> or <kbd>N</kbd></td></tr>
    <tr><td><kbd>Backspace</kbd>, <b>Undo</b></td><td>takes back the last turn; each further press takes back one more, as far as the first</td></tr>
  </table>
  <p>Any key ends the title screen (once its three lines have landed) and the intro. The <b>Aa</b> button
    switches the picture to text, which can be enlarged and which a screen reader reads too: it announces what is
    new on the screen whenever the game waits for a key. The <b>CS</b> button switches the game to Czech, and the
    page remembers it. When a game is over, any key or tap starts a new one.</p>
  <p class="other-language" lang="cs">Hra je i česky, se svými klávesami: přepne ji tlačítko <b>CS</b> nahoře.</p>`,
      notKept: {
        full: 'The game cannot be kept, the browser\'s storage is full: once the page is closed it cannot be continued.',
        long: 'The game is too long to keep: once the page is closed it cannot be continued.',
        refused: 'The kept game is too long to continue. A new game begins.',
      },
      keptQuestion: 'Continue the game?',
      keptYes: '[Y] Yes',
      keptNo: '[N] No',
    },
  };

  function storage() {
    try {
      return window.localStorage;
    } catch (error) {
      return null;   // blocked
    }
  }

  function remembered() {
    try {
      const kept = storage();
      return kept === null ? null : kept.getItem(STORAGE_KEY);
    } catch (error) {
      return null;
    }
  }

  function chosen() {
    const asked = new URLSearchParams(window.location.search).get('lang');
    if (asked !== null && asked in TEXTS) return asked;
    if (asked !== null) console.warn(`?lang=${JSON.stringify(asked.slice(0, 40))} ignored: it takes en or cs`);
    const switched = remembered();
    if (switched !== null && switched in TEXTS) return switched;
    const preferred = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [navigator.language];
    return preferred.some((code) => /^(cs|sk)(-|$)/i.test(code || '')) ? 'cs' : 'en';
  }

  const language = chosen();
  const texts = TEXTS[language];

  // The page's own elements: data-text gives an element's text, data-label its name for a
  // screen reader and its tooltip.
  function apply() {
    document.documentElement.lang = language;
    document.querySelector('meta[name=description]').content = texts.description;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', texts[element.dataset.label]);
      element.title = texts[element.dataset.label + 'Title'] ?? texts[element.dataset.label];
    }
    document.getElementById('help-text').innerHTML = texts.helpHtml;
  }
  apply();

  return {
    language,
    texts,
    // The texts of an edition the game is played in, which a kept game may have.
    textsOf(edition) { return TEXTS[edition] ?? texts; },
    // The other edition, remembered, and the page opened anew in it (without a ?lang= that
    // would choose this one again). A game under way is kept as always and asked about.
    switchLanguage() {
      try {
        const kept = storage();
        if (kept !== null) kept.setItem(STORAGE_KEY, language === 'cs' ? 'en' : 'cs');
      } catch (error) {
        // Not remembered: the address still says it.
      }
      const address = new URL(window.location.href);
      address.searchParams.set('lang', language === 'cs' ? 'en' : 'cs');
      window.location.assign(address.href);
    },
  };
})();
