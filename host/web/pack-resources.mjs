// The resources packed for the page: `node pack-resources.mjs DIR OUT.data OUT.json` writes every file of DIR
// one after another into OUT.data and their names and places into OUT.json ({ size, files: [[name, start,
// end], ...] }). The page fetches both itself, so the game's window is made while the package still comes.
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [dir, dataOut, indexOut] = process.argv.slice(2);
const names = readdirSync(dir).filter((n) => statSync(join(dir, n)).isFile()).sort();
const parts = [], files = [];
let size = 0;
for (const name of names) {
  const bytes = readFileSync(join(dir, name));
  files.push([name, size, size + bytes.length]);
  parts.push(bytes);
  size += bytes.length;
}
writeFileSync(dataOut, Buffer.concat(parts, size));
writeFileSync(indexOut, JSON.stringify({ size, files }));
