// The page's storage. The game keeps its saves and preferences under /ladderfall/data and its
// settings under /ladderfall/config, as files in the same format as on the desktop; the folder
// is kept in the browser's IndexedDB. It is read back before the game starts, and each atomic
// write (temporary file, then rename) is stored through Module.storeFiles(). The game is told
// where the folders are in page_arguments.js.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/ladderfall');
  FS.mount(IDBFS, {}, '/ladderfall');
  addRunDependency('ladderfall-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('ladderfall: the saved games cannot be read from the browser storage: ' + err);
    ['/ladderfall/data', '/ladderfall/config'].forEach(function (dir) {
      if (!FS.analyzePath(dir).exists) FS.mkdir(dir);
    });
    removeRunDependency('ladderfall-storage');
  });
});

// Stores the folder in IndexedDB. A write that comes while a store runs is stored right after
// it; Module.storedWrites counts the stores that finished, Module.storing tells one is running.
(function () {
  var again = false;
  Module['storedWrites'] = 0;
  Module['storing'] = false;
  function store() {
    Module['storing'] = true;
    again = false;
    FS.syncfs(false, function (err) {
      if (err) console.error('ladderfall: the game could not be kept in the browser storage: ' + err);
      else Module['storedWrites']++;
      if (again) store();
      else Module['storing'] = false;
    });
  }
  Module['storeFiles'] = function () {
    if (Module['storing']) again = true;
    else store();
  };
})();
