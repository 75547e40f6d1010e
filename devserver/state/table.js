const { randomBytes } = require('node:crypto');
const fs = require('node:fs');

/** Records by `_id`, kept in one JSON file that is replaced whole on every change. */
class Table {
  constructor(file, firstRecords) {
    this.file = file;
    this.records = new Map((fs.existsSync(file) ? this.read() : firstRecords).map((record) => [record._id, record]));
    this.save();
  }

  read() {
    try {
      return [...JSON.parse(fs.readFileSync(this.file, 'utf8'))];
    } catch (error) {
      throw new Error(`cannot read ${this.file}: ${error.message}`);
    }
  }

  get(id) {
    return this.records.get(id);
  }

  all() {
    return [...this.records.values()];
  }

  /** Stores a new record and returns its id: 24 hexadecimal digits, which the game's friend codes rely on. */
  add(fields) {
    const _id = randomBytes(12).toString('hex');
    this.records.set(_id, { _id, ...fields });
    this.save();
    return _id;
  }

  remove(id) {
    this.records.delete(id);
    this.save();
  }

  save() {
    fs.writeFileSync(`${this.file}.new`, JSON.stringify(this.all(), null, 1));
    fs.renameSync(`${this.file}.new`, this.file);
  }
}

module.exports = { Table };
