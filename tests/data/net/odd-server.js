// A server for the network clients' tests: it echoes, stalls, talks rubbish, and with --tls signs its own certificate.
const { execFileSync } = require('node:child_process');
const http = require('node:http');
const https = require('node:https');
const { parseArgs } = require('node:util');
const { Server } = require('socket.io');

const { values } = parseArgs({ options: { port: { type: 'string' }, tls: { type: 'boolean' } } });

function selfSigned() {
  const command = 'req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=game.example -keyout -';
  const pem = execFileSync('openssl', command.split(' '), { stdio: ['ignore', 'pipe', 'ignore'] });
  return { key: pem, cert: pem };
}

let notes = [];

async function answer(request, response) {
  if (request.url === '/slow') return;
  if (request.url === '/rubbish') return request.socket.end('\u0000\u0001 this is not HTTP\r\n\r\n');
  if (request.url === '/missing') return response.writeHead(404).end();
  let body = '';
  for await (const chunk of request) body += chunk;
  response.end(`${request.method} ${request.headers.host}${request.url} ${body}`);
}

const server = values.tls ? https.createServer(selfSigned(), answer) : http.createServer(answer);
new Server(server, { pingInterval: 100, pingTimeout: 900 }).on('connection', (socket) => {
  socket.on('note', ({ text }) => (notes = [...notes, text]));
  socket.on('notes', () => socket.emit('notes', { notes }));
  socket.on('babble', () => ['2[', '2{}', '2[7]', '9'].forEach((frame) => socket.conn.write(frame)));
});
server.listen(Number(values.port), '127.0.0.1', () => console.log(`listening ${server.address().port}`));
