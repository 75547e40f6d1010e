const fs = require('node:fs');
const path = require('node:path');

const DATABASE_NAME = 'CommonDB.info';

/** The clock, and the files of the state folder; a file's stamp is the time it last changed. */
function fileRoutes({ filesFolder }) {
  function serveFile({ name, query }) {
    if (!fs.readdirSync(filesFolder).includes(name)) return undefined;
    const file = path.join(filesFolder, name);
    return query.has('time') ? String(Math.trunc(fs.statSync(file).mtimeMs)) : fs.readFileSync(file);
  }

  return [
    ['GET ping', () => `${new Date().toISOString()}#${DATABASE_NAME}`],
    ['GET files/:name', serveFile],
  ];
}

module.exports = { fileRoutes };
