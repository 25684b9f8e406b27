// The page around the game: the loading bar, the first-frame signal, sound on the first touch,
// the back gesture as the device back key, no scrolling or zooming, and the end screen.
// It defines `Module` before index.js (emscripten's runtime) reads it.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const canvas = document.getElementById('canvas');

  // What has come in, by part: the wasm (fetched here, for its progress) and the data package
  // (emscripten's own loader reports it through setStatus).
  const parts = { wasm: { loaded: 0, total: 0 }, data: { loaded: 0, total: 0 } };
  let shown = 0;

  function showProgress(text) {
    const loaded = parts.wasm.loaded + parts.data.loaded;
    const total = parts.wasm.total + parts.data.total;
    // Never backwards: a part whose size turns up late would make the bar jump back.
    if (total > 0) shown = Math.max(shown, Math.min(loaded / total, 1));
    fill.style.width = (shown * 96).toFixed(1) + '%';  // the last bit is the start-up
    loading.setAttribute('aria-valuenow', String(Math.round(shown * 100)));
    if (text !== undefined) status.textContent = text;
  }

  function dataDone() {
    return parts.data.total > 0 && parts.data.loaded >= parts.data.total;
  }

  function megabytes(bytes) {
    return (bytes / 1048576).toFixed(1);
  }

  function downloadText() {
    const loaded = parts.wasm.loaded + parts.data.loaded;
    const total = parts.wasm.total + parts.data.total;
    return total > 0 ? 'Loading ' + megabytes(loaded) + ' of ' + megabytes(total) + ' MB' : 'Loading';
  }

  // The wasm as a stream, so the bar moves while it comes in; compiled once it is all here.
  async function fetchWithProgress(url, part) {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    part.total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !part.total) {
      const whole = await response.arrayBuffer();
      part.loaded = part.total = whole.byteLength;
      showProgress(downloadText());
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      // A compressed transfer counts its bytes before they are unpacked.
      part.loaded = Math.min(length, part.total);
      showProgress(downloadText());
    }
    part.loaded = part.total = length;
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  function fail(text) {
    console.error(text);
    endScreen(text);
  }

  function endScreen(failure) {
    const ended = document.getElementById('ended');
    const message = ended.querySelector('.message');
    if (failure) {
      // A word for the player; the game's own reason, smaller, for whoever reports it.
      ended.classList.add('failed');
      message.textContent = /^(WINDOW|GL):/.test(failure)
        ? 'This browser cannot draw the game: it needs WebGL 2.'
        : 'The game could not start.';
      ended.querySelector('.detail').textContent = failure;
      document.getElementById('again').textContent = 'Try again';
    }
    ended.hidden = false;
    loading.classList.add('gone');
  }

  document.getElementById('again').addEventListener('click', () => location.reload());

  window.slapduelReady = false;

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    locateFile: (path) => path,
    instantiateWasm(imports, receive) {
      fetchWithProgress('index.wasm', parts.wasm)
        .then((bytes) => {
          showProgress(dataDone() ? 'Starting' : downloadText());
          return WebAssembly.instantiate(bytes, imports);
        })
        .then((result) => receive(result.instance, result.module))
        .catch((error) => fail(String(error && error.message ? error.message : error)));
      return {};  // the exports come later, through receive
    },
    // emscripten's loader says "Downloading data... (loaded/total)" while the data package comes.
    setStatus(text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (counts) {
        parts.data.loaded = Number(counts[1]);
        parts.data.total = Number(counts[2]);
        showProgress(downloadText());
      }
    },
    monitorRunDependencies(left) {
      if (left === 0) showProgress('Starting');
    },
    onAbort: (what) => fail(String(what)),
    // Called by the game once its first picture is on the canvas.
    onFirstFrame() {
      fill.style.width = '100%';
      loading.classList.add('gone');
      setTimeout(() => (loading.hidden = true), 400);
      window.slapduelReady = true;
      console.log('first frame ' + Math.round(performance.now()) + ' ms');
    },
    // Called by the game when it quits (failure empty) or cannot start.
    onGameEnded(failure) {
      endScreen(failure);
    },
  };

  window.addEventListener('error', (event) => {
    if (!window.slapduelReady) fail(event.message || 'a script error');
  });

  // --- Touch: the game is the whole page. No scrolling, no pinch, no double-tap zoom, no
  // long-press menu; the end screen's button still takes its tap.
  const onPage = (event) => !(event.target instanceof HTMLButtonElement);
  for (const type of ['touchstart', 'touchmove']) {
    document.addEventListener(type, (event) => {
      if (onPage(event) && (type === 'touchmove' || event.touches.length > 1)) event.preventDefault();
    }, { passive: false });
  }
  for (const type of ['gesturestart', 'gesturechange', 'dblclick', 'contextmenu']) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
  document.addEventListener('wheel', (event) => { if (event.ctrlKey) event.preventDefault(); }, { passive: false });

  // --- Sound: browsers keep audio stopped until the page is touched. SDL resumes its own
  // context on some events; resume it on every first touch as well until it runs.
  function resumeSound() {
    const context = window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  for (const type of ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeSound, { capture: true, passive: true });
  }

  // --- The back gesture (and the browser's back button) is the device back key. One extra
  // history entry stands in front of the page; it is added on a touch, since browsers skip
  // entries added without one, so a second back with no touch between leaves the page.
  let guarded = false;
  function guardBack() {
    if (guarded || !window.slapduelReady) return;
    history.pushState({ slapduel: 'back' }, '');
    guarded = true;
  }
  document.addEventListener('pointerdown', guardBack, { capture: true, passive: true });
  document.addEventListener('keydown', guardBack, { capture: true, passive: true });
  window.addEventListener('popstate', () => {
    if (!guarded) return;
    guarded = false;
    if (window.slapduelReady) window.Module.ccall('slapduel_back_key', null, [], []);
  });

  showProgress('Loading');
})();
