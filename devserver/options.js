const { parseArgs } = require('node:util');

function readDelay(text) {
  const [, min, max] = /^(\d{1,6})-(\d{1,6})$/.exec(text) ?? [];
  if (!(Number(min) <= Number(max))) throw new Error(`--delay takes MIN-MAX in milliseconds, not "${text}"`);
  return { min: Number(min), max: Number(max) };
}

/** Reads the command line, and throws with a one-line reason when it is wrong. */
function readOptions(args) {
  const { values } = parseArgs({
    args,
    options: { port: { type: 'string' }, state: { type: 'string' }, delay: { type: 'string' } },
  });
  if (!/^\d+$/.test(values.port ?? '') || Number(values.port) > 65535) {
    throw new Error('--port takes a number from 0 to 65535');
  }
  if (!values.state) throw new Error('--state takes the folder that keeps players and guilds');
  return { port: Number(values.port), state: values.state, delay: readDelay(values.delay ?? '0-0') };
}

module.exports = { readOptions };
