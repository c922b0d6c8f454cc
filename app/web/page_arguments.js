// The page's command line. The saves and the settings live in the browser's storage; the
// address's query may add a few of the game's own flags, for a demo or the page's test:
//   ?autoplay=1&seed=7            the game plays itself, replaying seed 7
//   ?scene=1                      start in a scene other than the hub
//   ?offline=1                    play offline this time
//   ?check-backend=URL            GET URL through the online client as the game starts (repeatable)
//   ?headless=1&seconds=60        no picture: play 60 s of game time as fast as it goes and
//                                 print the summary line (the game's own speed in this browser)
// Any other name is left alone: the page never takes a file path from its address.
Module['arguments'] = ['--data-dir', '/ladderfall/data', '--config', '/ladderfall/config'];
(function () {
  var query = new URLSearchParams(window.location.search);
  var on = function (name) { var v = query.get(name); return v !== null && v !== '0' && v !== 'false'; };
  if (on('autoplay')) Module['arguments'].push('--autoplay');
  if (on('offline')) Module['arguments'].push('--offline');
  if (on('headless')) Module['arguments'].push('--headless');
  ['seed', 'scene', 'seconds'].forEach(function (name) {
    var v = query.get(name);
    if (v !== null && /^[0-9]+(\.[0-9]+)?$/.test(v)) Module['arguments'].push('--' + name, v);
  });
  query.getAll('check-backend').forEach(function (url) { Module['arguments'].push('--check-backend', url); });
})();
