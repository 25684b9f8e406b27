// The page until the browser front door's sources land in src/platform/web/: the native main
// plays one duel by itself, and its trace lines go to the console.
Module['arguments'] = ['--autoplay', '1', '--seed', '1'];
