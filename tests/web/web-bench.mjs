// The page's costs beside the native program's, in one run on this machine: a frame of the hair salon
// (the page on the virtual clock against `--headless --draw-all`), load to the splash's first frame against
// the native start-up, and what a server sends. Usage: node web-bench.mjs WEB_DIR NATIVE_BUILD_DIR
//
// Both sides draw in software, each frame drawn and finished, 768x1024 pixels. The native program draws with
// Mesa's llvmpipe; chromium's WebGL is measured on two rasterisers: SwiftShader (what the browser test runs
// on) and, through ANGLE on the system's EGL, the same llvmpipe the native program uses. The page's own work
// (game, WebGL calls) is the same on both; what differs is the rasteriser filling the pixels.
// Native and page are measured in turns, round by round, so a machine whose load changes weighs on both.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from './serve.mjs';

const [webDir, nativeDir] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'vp-web-bench-'));
const kFrames = 300, kRounds = 5;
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

const server = await serve(webDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const common = ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'];
const rasterisers = [
  { name: 'SwiftShader', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] },
  // Chromium keeps software GL off its list of drivers; asked, it draws WebGL with Mesa as the native program does.
  { name: 'llvmpipe', args: ['--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist'] },
];
for (const r of rasterisers) {
  r.browser = await chromium.launch({ executablePath, headless: true, args: [...r.args, ...common] });
  r.loads = []; r.frames = []; r.pipelined = []; r.stages = [];
}

async function pageRound(r) {
  const context = await r.browser.newContext({ viewport: { width: 768, height: 1024 } });
  const page = await context.newPage();
  await page.goto(base + 'index.html?clock=virtual');
  await page.waitForFunction(() => window.vp && window.vp.playingAt, null, { timeout: 60000, polling: 10 });
  // The splash set up, then its first frame drawn and finished: the native start-up ends with its first frame.
  r.loads.push(await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl');
    const t = performance.now();
    vp.advance(1);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    return window.vp.playingAt + performance.now() - t;
  }));
  // Where the load goes, in its usual order: the context made, the module compiled and started (main), the
  // game's window and renderer made, the settings' database open and the settings read, the resources in,
  // the splash set up (its first frame follows). The game starts once it has both the settings and the
  // resources.
  r.stages.push(await page.evaluate(() => {
    const at = (name) => { const m = performance.getEntriesByName(name)[0]; return m ? m.startTime : NaN; };
    return { context: at('vp-context'), main: at('vp-main'), window: at('vp-window'), 'settings open': at('vp-settings-open'),
             'settings read': at('vp-settings-read'), resources: at('vp-resources'), setup: window.vp.playingAt };
  }));
  r.renderer ??= await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl');
    const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown';
  });
  for (const [x, y, f] of toSalon) {
    await page.mouse.click(x, 1024 - y);
    await page.evaluate((n) => vp.advance(n), f);
  }
  // Each frame drawn and finished before the next, as the native runner's `--draw-all` finishes each of its
  // frames (a pixel read back); and the same frames one after another as the browser's own loop draws them,
  // finished at the end (the screenshot waits for the last one; its own cost, a frame drawn and read back,
  // is taken off).
  const [finished, pipelined] = await page.evaluate((n) => {
    const gl = document.getElementById('canvas').getContext('webgl'), px = new Uint8Array(4);
    vp.screenshot();
    let t = performance.now();
    vp.screenshot();
    const shot = performance.now() - t;
    t = performance.now();
    for (let i = 0; i < n; ++i) {
      vp.advance(1);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
    }
    const finished = (performance.now() - t) / n;
    t = performance.now();
    vp.advance(n);
    vp.screenshot();
    return [finished, (performance.now() - t - shot) / n];
  }, kFrames);
  r.frames.push(finished);
  r.pipelined.push(pipelined);
  await context.close();
}

const nativeFrames = [], nativeStarts = [];
const machineLoad = () => loadavg().map((x) => x.toFixed(1)).join(' ');
console.log(`the native program draws with Mesa's llvmpipe, the page on the rasteriser its columns name; each frame\n` +
            `finished, the page's frames one after another and finished at the end in brackets; machine load ${machineLoad()}`);
console.log(`round  native frame  ${rasterisers.map((r) => `page on ${r.name}`.padStart(30)).join('')}  native start  ` +
            rasterisers.map((r) => `load on ${r.name}`.padStart(20)).join(''));
for (let round = 0; round < kRounds; ++round) {
  nativeFrames.push((nativeSeconds(salonScript(`frames ${kFrames}\n`)) - nativeSeconds(salonScript(''))) / kFrames * 1000);
  nativeStarts.push(nativeSeconds('frames 1\n') * 1000);
  for (const r of rasterisers) await pageRound(r);
  const nf = nativeFrames[round];
  console.log(`${String(round + 1).padStart(5)}  ${nf.toFixed(2).padStart(9)} ms  ` +
              rasterisers.map((r) => `${r.frames[round].toFixed(2)} ms ${(r.frames[round] / nf).toFixed(2)}x (${r.pipelined[round].toFixed(2)})`
                .padStart(30)).join('') +
              `  ${nativeStarts[round].toFixed(0).padStart(9)} ms  ` +
              rasterisers.map((r) => `${r.loads[round].toFixed(0)} ms (${(r.loads[round] / nativeStarts[round]).toFixed(2)}x)`.padStart(20)).join(''));
}
for (const r of rasterisers) await r.browser.close();
server.close();
console.log(`machine load ${machineLoad()} (1, 5 and 15 minutes)`);

const size = (f) => statSync(join(webDir, f)).size;
const gz = (f) => gzipSync(readFileSync(join(webDir, f)), { level: 9 }).length;
const files = ['index.html', 'page.js', 'velvet-parlor.js', 'velvet-parlor.wasm', 'velvet-parlor-files.json', 'velvet-parlor.data'];
const transfer = files.reduce((s, f) => s + gz(f), 0) / 1e6;
const wasm = size('velvet-parlor.wasm') / 1e6;
const nativeFrame = median(nativeFrames), nativeStart = median(nativeStarts);
const [swift, mesa] = rasterisers;
// A chromium that would not draw with Mesa falls back to SwiftShader: that row then measures nothing.
const onMesa = /llvmpipe/i.test(mesa.renderer);
const frameRow = (r, what) => {
  const f = median(r.frames);
  return [`frame: hair salon, page / native --draw-all (${what})`, f / nativeFrame, 1.5, 'x',
          `${f.toFixed(2)} ms / ${nativeFrame.toFixed(2)} ms (not finished one by one: ${median(r.pipelined).toFixed(2)} ms); ` +
          `WebGL: ${r.renderer}`];
};
const loadRow = (r) => {
  const load = median(r.loads);
  return [`load to the splash, page / native start-up (page on ${r.name}, native on llvmpipe)`, load / nativeStart, 3, 'x',
          `${load.toFixed(0)} ms / ${nativeStart.toFixed(0)} ms (` +
          Object.keys(r.stages[0]).map((k) => `${k} ${median(r.stages.map((x) => x[k])).toFixed(0)}`).join(', ') + ' ms)'];
};
const rows = [
  onMesa ? frameRow(mesa, 'both on llvmpipe') : [`frame (both on llvmpipe): not measured, chromium drew with ${mesa.renderer}`, NaN, 1.5, 'x', ''],
  frameRow(swift, 'page on SwiftShader, native on llvmpipe'),
  loadRow(swift),
  ...(onMesa ? [loadRow(mesa)] : []),
  ['transfer, compressed (gzip -9)', transfer, 15, 'MB', files.map((f) => `${f} ${(gz(f) / 1e6).toFixed(2)}`).join(', ')],
  ['wasm module', wasm, 3, 'MB', ''],
];
console.log(`\n${'figure'.padEnd(88)} ${'measured'.padStart(9)}  goal`);
for (const [name, v, goal, unit, extra] of rows)
  console.log(`${name.padEnd(88)} ${(Number.isNaN(v) ? '-' : v.toFixed(2)).padStart(9)}  <= ${goal} ${unit}  ${v <= goal ? 'met' : 'MISSED'}  ${extra}`);
rmSync(work, { recursive: true, force: true });
