// A static server of a browser build for the browser test and the browser benchmark: the
// build's own files from 127.0.0.1, each as its precompressed copy where the browser takes it.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// Only the build's own files, by plain name; each as its precompressed copy (NAME.br, NAME.gz)
// where the browser accepts that, as ./dev web --serve sends them. `server.offline` answers
// nothing, as a phone without network.
function serve(dir) {
  const server = http.createServer((req, res) => {
    if (server.offline) {
      req.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html').slice(1);
    const type = TYPES[path.extname(name)];
    if (!/^[A-Za-z0-9._-]+$/.test(name) || !type) {
      res.writeHead(404).end();
      return;
    }
    const accepted = (req.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
    const file = path.join(dir, name);
    const encoding = [['br', '.br'], ['gzip', '.gz']].find(([e, suffix]) => accepted.includes(e) && fs.existsSync(file + suffix));
    fs.readFile(encoding ? file + encoding[1] : file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      const headers = { 'content-type': type, 'cache-control': 'no-cache', vary: 'accept-encoding',
        'x-uncompressed-length': String(fs.statSync(file).size) };
      if (encoding) headers['content-encoding'] = encoding[0];
      res.writeHead(200, headers).end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serve };
