// The page's costs beside the native program's, in one run on this machine: a frame of the hair salon
// (the page on the virtual clock against `--headless --draw-all`), load to the splash against the native
// start-up, and what a server sends. Usage: node web-bench.mjs WEB_DIR NATIVE_BUILD_DIR
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from './serve.mjs';

const [webDir, nativeDir] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'vp-web-bench-'));
const kFrames = 300, kRuns = 3;
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const toSalon = [[398, 177, 150], [231, 486, 120], [565, 290, 120]];  // Play, the title's play area, the salon

function nativeSeconds(script) {
  writeFileSync(join(work, 'bench.txt'), script);
  const t0 = process.hrtime.bigint();
  execFileSync(join(nativeDir, 'velvet-parlor'), ['--headless', '--draw-all', '--script', 'bench.txt', '--data-dir', 'data'],
               { cwd: work, stdio: 'pipe', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  return Number(process.hrtime.bigint() - t0) / 1e9;
}
const salonScript = (extra) => toSalon.map(([x, y, f]) => `tap ${x} ${y}\nframes ${f}`).join('\n') + '\n' + extra;
const nativeFrame = median([...Array(kRuns)].map(() =>
  (nativeSeconds(salonScript(`frames ${kFrames}\n`)) - nativeSeconds(salonScript(''))) / kFrames * 1000));
const nativeStart = median([...Array(kRuns)].map(() => nativeSeconds('frames 1\n') * 1000));

const server = await serve(webDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  headless: true, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                         '--disable-component-update', '--no-first-run', '--disable-sync'] });
const loads = [], frames = [], stages = [];
for (let run = 0; run < kRuns; ++run) {
  const context = await browser.newContext({ viewport: { width: 768, height: 1024 } });
  const page = await context.newPage();
  await page.goto(base + 'index.html?clock=virtual');
  await page.waitForFunction(() => window.vp && window.vp.playingAt, null, { timeout: 60000, polling: 10 });
  loads.push(await page.evaluate(() => window.vp.playingAt));
  // Where the load goes: the resources' arrival, the settings read, the context made, the game's start.
  stages.push(await page.evaluate(() => {
    const at = (name) => { const m = performance.getEntriesByName(name)[0]; return m ? m.startTime : NaN; };
    const data = performance.getEntriesByType('resource').find((e) => e.name.endsWith('.data'));
    return { data: data ? data.responseEnd : NaN, settings: at('vp-settings-read'), context: at('vp-context'), main: at('vp-main') };
  }));
  for (const [x, y, f] of toSalon) {
    await page.mouse.click(x, 1024 - y);
    await page.evaluate((n) => vp.advance(n), f);
  }
  // Every frame drawn and finished: the screenshot at the end waits for the last one.
  frames.push(await page.evaluate((n) => {
    vp.screenshot();
    let t = performance.now();
    vp.screenshot();
    const shot = performance.now() - t;
    t = performance.now();
    vp.advance(n);
    vp.screenshot();
    return (performance.now() - t - shot) / n;
  }, kFrames));
  await context.close();
}
await browser.close();
server.close();

const size = (f) => statSync(join(webDir, f)).size;
const gz = (f) => gzipSync(readFileSync(join(webDir, f)), { level: 9 }).length;
const files = ['index.html', 'page.js', 'velvet-parlor.js', 'velvet-parlor.wasm', 'velvet-parlor.data'];
const transfer = files.reduce((s, f) => s + gz(f), 0) / 1e6;
const wasm = size('velvet-parlor.wasm') / 1e6;
const pageFrame = median(frames), load = median(loads);
const rows = [
  ['frame: hair salon, page / native --draw-all', pageFrame / nativeFrame, 1.5, 'x', `${pageFrame.toFixed(2)} ms / ${nativeFrame.toFixed(2)} ms`],
  ['load to the splash, page / native start-up', load / nativeStart, 3, 'x', `${load.toFixed(0)} ms / ${nativeStart.toFixed(0)} ms (` +
    ['data', 'settings', 'context', 'main'].map((k) => `${k} ${median(stages.map((x) => x[k])).toFixed(0)}`).join(', ') + ' ms)'],
  ['transfer, compressed (gzip -9)', transfer, 15, 'MB', files.map((f) => `${f} ${(gz(f) / 1e6).toFixed(2)}`).join(', ')],
  ['wasm module', wasm, 3, 'MB', ''],
];
console.log(`${'figure'.padEnd(46)} ${'measured'.padStart(9)}  goal`);
for (const [name, v, goal, unit, extra] of rows)
  console.log(`${name.padEnd(46)} ${v.toFixed(2).padStart(9)}  <= ${goal} ${unit}  ${v <= goal ? 'met' : 'MISSED'}  ${extra}`);
rmSync(work, { recursive: true, force: true });
