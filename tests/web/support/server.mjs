// A static server for the built page, as a phone would reach it over the network: every file with
// its proper type (a browser compiles a wasm file as it streams only when it is served as
// application/wasm), and a record of what was asked for and not found.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `root` on 127.0.0.1 at a free port. `missing` lists every path that got a 404.
export async function serve(root) {
  const base = path.resolve(root);
  const missing = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.join(base, decodeURIComponent(url.pathname));
    if (file !== base && !file.startsWith(base + path.sep)) file = '';  // nothing outside the page
    if (file && fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!file || !fs.existsSync(file)) {
      missing.push(url.pathname);
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found\n');
      return;
    }
    const type = kTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
    response.writeHead(
        200, {'Content-Type': type, 'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    missing,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
