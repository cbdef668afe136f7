// SPDX-License-Identifier: MIT
// Serves the built page on localhost only: node web/serve.mjs SITE_DIR [PORT]
// (port 0 picks a free one). Prints the address once it listens. Only the page's own files are
// served, by their plain names; nothing else of the folder or the machine is reachable.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';

const kinds = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

/// Starts serving `site` on 127.0.0.1:`port`; resolves to the server and its address.
export function serve(site, port) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const name = path === '/' ? 'yarvel.html' : path.slice(1);
    const kind = kinds[name.slice(name.lastIndexOf('.'))];
    if (!/^yarvel\.[a-z]+$/.test(name) || !kind || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    try {
      const body = await readFile(join(site, name));
      response.writeHead(200, {'Content-Type': kind, 'Content-Length': body.length,
                               'Cache-Control': 'no-cache'});
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not built\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({server, address: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, port = '8080'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  try {
    const {address} = await serve(site, Number(port));
    console.log(`yarvel: the game is at ${address} (Ctrl-C stops the server)`);
  } catch (error) {
    console.error(`yarvel: cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  }
}
