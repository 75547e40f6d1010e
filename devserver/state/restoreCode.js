// The old kind of restore code: an invitation id, "-" and a four-digit password.
// The numbers mirror src/link/account/InvitationId.cpp.
const { scryptSync } = require('node:crypto');

const MULTIPLES = [7, 23, 11, 29, 17, 0];
const OFFSETS = [19, 4, 31, 12, 27, 8];
const CHECK_WEIGHTS = [5, 7, 11, 13, 17, 19];

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

function invitationId(clientNo) {
  const digits = [...clientNo.toString(36).padStart(6, '0')].map((digit) => parseInt(digit, 36));
  const code = digits.map((digit, i) => (digit + MULTIPLES[i] * sum(digits.slice(i + 1)) + OFFSETS[i]) % 36);
  const check = sum(code.map((digit, i) => digit * CHECK_WEIGHTS[i])) % 36;
  return [...code, check].map((digit) => digit.toString(36)).join('');
}

/** What is stored in place of a restore code. */
function restoreHash(clientNo, code) {
  return scryptSync(code, `client ${clientNo}`, 16, { N: 1024 }).toString('hex');
}

module.exports = { invitationId, restoreHash };
