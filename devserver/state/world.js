const fs = require('node:fs');
const path = require('node:path');

const { seed } = require('./seed');
const { Table } = require('./table');

/** Opens everything the server remembers; an empty folder starts with the made-up players and guilds. */
function openWorld(folder) {
  const filesFolder = path.join(folder, 'files');
  fs.mkdirSync(filesFolder, { recursive: true });
  const first = seed();
  return {
    filesFolder,
    players: new Table(path.join(folder, 'players.json'), first.players),
    guilds: new Table(path.join(folder, 'guilds.json'), first.guilds),
    report(kind, record) {
      const line = JSON.stringify({ time: new Date().toISOString(), ...record });
      fs.appendFileSync(path.join(folder, `${kind}.jsonl`), `${line}\n`);
    },
  };
}

module.exports = { openWorld };
