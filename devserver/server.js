// A stand-in for the REST, guild and realtime servers, all on one loopback port. See README.md.
const http = require('node:http');
const { Server } = require('socket.io');

const { readOptions } = require('./options');
const { serveBattles } = require('./realtime/battles');
const { serveGuildRooms } = require('./realtime/guildRooms');
const { Peer } = require('./realtime/peer');
const { fileRoutes } = require('./rest/files');
const { guildRoutes } = require('./rest/guilds');
const { playerRoutes } = require('./rest/players');
const { rankingRoutes } = require('./rest/rankings');
const { reportRoutes } = require('./rest/reports');
const { createRouter } = require('./rest/router');
const { openWorld } = require('./state/world');

function fail(error) {
  console.error(`devserver: ${error.message.split('\n')[0]}`);
  process.exit(2);
}

function start({ port, state, delay }) {
  const world = openWorld(state);
  const routes = [fileRoutes, playerRoutes, rankingRoutes, reportRoutes, guildRoutes].flatMap((make) => make(world));
  const server = http.createServer(createRouter(routes));

  const services = [serveBattles(), serveGuildRooms(world)];
  new Server(server, { transports: ['websocket'], serveClient: false }).on('connection', (socket) => {
    const peer = new Peer(socket, delay);
    services.forEach((serve) => serve(peer));
    peer.send('connected', {});
  });

  server.on('error', fail);
  server.listen(port, '127.0.0.1', () => console.log(`listening ${server.address().port}`));
}

try {
  start(readOptions(process.argv.slice(2)));
} catch (error) {
  fail(error);
}
