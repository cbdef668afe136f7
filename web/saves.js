// SPDX-License-Identifier: MIT
// The player's files in the browser: the data folder is kept in IndexedDB. It is read back before
// the game starts, and copied out after every frame that wrote the settings store (the game calls
// Module.syncSaves) and when the page is hidden or closed. The options' cloud save and load
// download and upload the saved-game document here.
var YARVEL_DATA_DIR = '/yarvel';

Module['arguments'] = ['--data-dir', YARVEL_DATA_DIR];

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(YARVEL_DATA_DIR);
  FS.mount(IDBFS, {}, YARVEL_DATA_DIR);
  addRunDependency('yarvel-saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('yarvel: the saved game could not be read from the browser', error);
    removeRunDependency('yarvel-saves');
  });
});

(function () {
  var syncing = false;
  var again = false;
  var done = 0;

  // One copy at a time; a write during a copy asks for one more after it.
  Module['syncSaves'] = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('yarvel: the saved game could not be kept in the browser', error);
      else done += 1;
      if (again) {
        again = false;
        Module['syncSaves']();
      }
    });
  };
  // How many copies have landed; the browser test waits on it.
  Module['savesSynced'] = function () {
    return syncing || again ? -1 : done;
  };

  function keepNow() {
    if (typeof FS !== 'undefined' && Module['calledRun']) Module['syncSaves']();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') keepNow();
  });
  window.addEventListener('pagehide', keepNow);
})();

// The options' cloud save hands its document here, to download as a file.
Module['downloadFile'] = function (name, text) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
};

// The options' cloud load asks for a file here; its text goes back to the game, which restores
// it as the desktop's import does. A cancelled choice changes nothing.
Module['pickFile'] = function () {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json,application/json';
  input.addEventListener('change', function () {
    if (!input.files || !input.files[0]) return;
    Module['chooseSaveFile'](input.files[0]);
  });
  input.click();
};

// A file's text to the game (the browser test calls this too, in place of the file dialog).
Module['chooseSaveFile'] = function (file) {
  return file.text().then(function (text) {
    Module.ccall('yarvel_page_file_chosen', null, ['string'], [text]);
  });
};

// One line about the saved game as the browser keeps it: its day, coins and last play time.
Module['savedGame'] = function () {
  return Module.ccall('yarvel_page_saved_game', 'string', [], []);
};
