const MAX_BODY_BYTES = 1 << 20;

async function readBody(request) {
  const chunks = [];
  let size = 0;
  for await (const chunk of request) {
    size += chunk.length;
    if (size > MAX_BODY_BYTES) throw new Error('the body is too large');
    chunks.push(chunk);
  }
  const body = size > 0 ? JSON.parse(Buffer.concat(chunks).toString()) : {};
  if (body === null || typeof body !== 'object' || Array.isArray(body)) throw new Error('the body is not an object');
  return body;
}

/** The values of a pattern's `:name` words, or null when the request is another one. */
function match(pattern, words) {
  const wanted = pattern.split(/[ /]/);
  if (wanted.length !== words.length) return null;
  const params = {};
  for (const [i, word] of wanted.entries()) {
    if (word.startsWith(':')) params[word.slice(1)] = words[i];
    else if (word !== words[i]) return null;
  }
  return params;
}

async function answer(routes, request) {
  const [pathname, search] = request.url.split('?');
  const query = new URLSearchParams(search);
  const [, api, , ...path] = pathname.split('/').map(decodeURIComponent);
  if (api !== 'api') return undefined;
  for (const [pattern, handle] of routes) {
    const params = match(pattern, [request.method, ...path]);
    if (params) return handle({ ...params, query, body: await readBody(request) });
  }
  return undefined;
}

/**
 * Serves `/api/PROJECT/...` from a list of `['METHOD path/:param', handler]`.
 * A handler returns a word, a file's bytes, a value to send as JSON, or nothing for "not found".
 */
function createRouter(routes) {
  return async (request, response) => {
    try {
      const reply = await answer(routes, request);
      if (reply === undefined) response.writeHead(404).end('not found');
      else response.end(typeof reply === 'string' || Buffer.isBuffer(reply) ? reply : JSON.stringify(reply));
    } catch (error) {
      response.writeHead(400).end(`error: ${error.message}`);
    }
  };
}

module.exports = { createRouter };
