// A static server for the page on 127.0.0.1: `node serve.mjs DIR [PORT]` (port 0: any free one). As a
// module, serve(dir, port, extra) also answers /test/NAME from the map `extra` (name -> text), for tests.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.txt': 'text/plain; charset=utf-8', '.png': 'image/png',
};

export function serve(dir, port = 0, extra = new Map()) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (path.startsWith('/test/') && extra.has(path.slice(6))) {
      res.writeHead(200, { 'Content-Type': types['.txt'], 'Cache-Control': 'no-store' });
      res.end(extra.get(path.slice(6)));
      return;
    }
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    try {
      const body = await readFile(file);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404, { 'Content-Type': types['.txt'] }).end('not found\n');
    }
  });
  return new Promise((ok) => server.listen(port, '127.0.0.1', () => ok(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 8040));
  console.log(`web: http://127.0.0.1:${server.address().port}/  (?script=FILE plays a runner script; Ctrl-C stops)`);
}
