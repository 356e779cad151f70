// The page in Debian's chromium (headless, software WebGL) against the native runner on the same input:
// (a) a runner script gives the same trace in both, (b) real pointer input gives the same pictures,
// (c) settings survive a reload, (d) a saved photo is offered as a download.
// Usage: node web-test.mjs WEB_DIR NATIVE_BUILD_DIR
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [webDir, nativeDir] = process.argv.slice(2);
const native = join(nativeDir, 'velvet-parlor');
const work = mkdtempSync(join(tmpdir(), 'vp-web-'));
const journey = readFileSync(join(here, 'journey.txt'), 'utf8');

// Where the browser is: chromium on PATH (or $CHROMIUM); never a download of its own.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch {}
  }
  throw new Error('no chromium on PATH');
}

// The events both hosts must agree on; frame timings and picture counts are the machine's own.
const kCompared = new Set(['scene', 'music_play', 'music_stop', 'music_pause', 'music_resume', 'music_rewind',
  'music_volume', 'effects_volume', 'effect_play', 'effect_stop', 'effect_pause', 'effect_resume', 'effects_stop_all',
  'effects_pause_all', 'effects_resume_all', 'host_call', 'setting_write', 'settings_flush', 'message_box',
  'photo_saved', 'missing_asset', 'lifecycle', 'mark', 'exit']);
const comparable = (lines) => lines.filter((l) => l.startsWith('{')).map((l) => JSON.parse(l))
  .filter((e) => kCompared.has(e.ev)).map((e) => { const { album, ...rest } = e; return JSON.stringify(rest); });

function runNative(script, name) {
  const dir = mkdtempSync(join(work, name + '-'));
  writeFileSync(join(dir, 'script.txt'), script);
  execFileSync(native, ['--headless', '--script', 'script.txt', '--trace', 'trace.jsonl', '--data-dir', 'data'],
               { cwd: dir, env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
  return { dir, trace: readFileSync(join(dir, 'trace.jsonl'), 'utf8').split('\n') };
}

// The look test's comparison, in the page on pixels the browser decodes: both pictures reduced to a quarter
// by block means; a reduced pixel differs when a channel is off by more than 24; at most 0.2% of them may.
async function lookDiffers(page, refPng, webPng) {
  return page.evaluate(async ([ref, web]) => {
    async function pixels(b64) {
      const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
      const bmp = await createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
      const g = new OffscreenCanvas(bmp.width, bmp.height).getContext('2d');
      g.drawImage(bmp, 0, 0);
      return { w: bmp.width, h: bmp.height, px: g.getImageData(0, 0, bmp.width, bmp.height).data };
    }
    const a = await pixels(ref), b = await pixels(web);
    if (a.w !== b.w || a.h !== b.h) return `sizes differ: ${a.w}x${a.h} and ${b.w}x${b.h}`;
    const R = 4, w = Math.floor(a.w / R), h = Math.floor(a.h / R);
    let differing = 0, worst = 0;
    for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) {
      let d = 0;
      for (let c = 0; c < 4; ++c) {
        let sa = 0, sb = 0;
        for (let dy = 0; dy < R; ++dy) for (let dx = 0; dx < R; ++dx) {
          const i = ((y * R + dy) * a.w + x * R + dx) * 4 + c;
          sa += a.px[i]; sb += b.px[i];
        }
        d = Math.max(d, Math.abs(Math.round(sa / 16) - Math.round(sb / 16)));
      }
      worst = Math.max(worst, d);
      if (d > 24) ++differing;
    }
    const allowed = Math.floor(0.002 * w * h);
    return differing > allowed ? `${differing} of ${w * h} reduced pixels differ (at most ${allowed}; worst ${worst})` : '';
  }, [Buffer.from(refPng).toString('base64'), Buffer.from(webPng).toString('base64')]);
}

const extra = new Map([['journey.txt', journey], ['broken.txt', 'tap 1 2 3 4 5\n']]);
const server = await serve(webDir, 0, extra);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath(), headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--no-first-run', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
});

// A page of a fresh browser profile, its console lines gathered.
async function openPage(query, context) {
  context = context || await browser.newContext({ viewport: { width: 768, height: 1024 }, deviceScaleFactor: 1, acceptDownloads: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.goto(base + 'index.html' + query);
  return { page, lines, context };
}
const until = async (page, fn, arg, ms = 60000) => page.waitForFunction(fn, arg, { timeout: ms, polling: 50 });
const playing = (page) => until(page, () => document.title === 'Velvet Parlor' && document.getElementById('veil').classList.contains('gone'));

const results = [];
async function test(name, body) {
  const t0 = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`ok    ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push(false);
    console.log(`FAIL  ${name}: ${e.message}`);
  }
}
function expect(cond, why) { if (!cond) throw new Error(why); }

await test('a scripted run gives the native trace', async () => {
  const nat = runNative(journey, 'journey');
  const { page, lines, context } = await openPage('?script=/test/journey.txt');
  await until(page, () => window.vp && window.vp.exitCode !== null, null, 120000);
  for (let i = 0; i < 100 && !lines.some((l) => l.startsWith('velvet-parlor: exit')); ++i) await page.waitForTimeout(20);
  const b = comparable(lines);
  await context.close();
  const a = comparable(nat.trace);
  expect(a.length > 20, `the native trace has only ${a.length} events`);
  const n = Math.max(a.length, b.length);
  for (let i = 0; i < n; ++i)
    expect(a[i] === b[i], `event ${i} of ${a.length}: native ${a[i]}, page ${b[i]}`);
});

// Real pointer input through the browser, on the virtual clock so that both hosts see the same frames.
await test('pointer input gives the native pictures', async () => {
  const { page, context } = await openPage('?clock=virtual');
  await playing(page);
  const canvas = await page.$('#canvas');
  const steps = [];  // the same moments as a native script
  const advance = async (frames) => { await page.evaluate((n) => vp.advance(n), frames); steps.push(`frames ${frames}`); };
  const at = (x, y) => [x, 1024 - y];  // canvas points (y up) to page pixels (the canvas fills the 768x1024 page)
  const shots = [];
  const shot = async (name) => { shots.push({ name, png: await canvas.screenshot() }); steps.push(`screenshot ${name}.png`); };
  const tap = async (x, y) => {
    await page.mouse.move(...at(x, y)); await page.mouse.down(); steps.push(`down ${x} ${y}`);
    await advance(1);
    await page.mouse.up(); steps.push(`up ${x} ${y}`);
  };
  await advance(60); await shot('splash');
  await tap(398, 177); await advance(150); await shot('title');          // Play
  await tap(231, 486); await advance(120); await shot('select');         // the title's play area
  await tap(565, 290); await advance(120); await shot('salon');          // the hair salon
  await page.mouse.move(...at(230, 700)); await page.mouse.down(); steps.push('down 230 700');
  await advance(1);
  for (let i = 1; i <= 20; ++i) {                                         // the shampoo over her hair
    const x = 230 + i * 15, y = 700 - (i % 2) * 20;
    await page.mouse.move(...at(x, y)); steps.push(`move ${x} ${y}`);
    await advance(1);
  }
  await shot('salon-shampoo-held');
  await page.mouse.up(); steps.push(`up ${230 + 300} ${700}`);
  await advance(30); await shot('salon-shampoo');
  await page.keyboard.press('Escape'); steps.push('back');                // the back key
  await advance(120); await shot('select-again');
  await page.goBack(); steps.push('back');                                // the browser's back button
  await advance(120); await shot('title-again');
  const nat = runNative(steps.join('\n') + '\n', 'pointer');
  for (const s of shots) {
    const why = await lookDiffers(page, readFileSync(join(nat.dir, s.name + '.png')), s.png);
    writeFileSync(join(nat.dir, s.name + '-web.png'), s.png);
    expect(!why, `${s.name}: ${why} (the page's and the native pictures in ${nat.dir})`);
  }
  await context.close();
});

// A surface of another shape: the game keeps its 3:4 part, centred, the rest a band, as the desktop draws it.
const letterbox = ['seed 7', 'wait 1', 'surface 1024 768', 'wait 0.5', 'screenshot wide.png', 'tap @splashPlay', 'wait 2.5',
                   'screenshot wide-title.png', 'resize 540 960', 'wait 0.5', 'screenshot tall.png', ''].join('\n');
extra.set('letterbox.txt', letterbox);
await test('a surface of another shape is letterboxed as on the desktop', async () => {
  const nat = runNative(letterbox, 'letterbox');
  const { page, lines, context } = await openPage('?script=/test/letterbox.txt');
  await until(page, () => window.vp && window.vp.exitCode !== null, null, 60000);
  expect(await page.evaluate(() => vp.exitCode) === 0, `the script ended with ${await page.evaluate(() => vp.exitCode)}`);
  const a = comparable(nat.trace), b = comparable(lines);
  expect(JSON.stringify(a) === JSON.stringify(b), `the traces differ: native ${a.join(' ')}, page ${b.join(' ')}`);
  for (const name of ['wide', 'wide-title', 'tall']) {
    const png = Buffer.from(await page.evaluate((f) => Array.from(FS.readFile(f)), `/tmp/${name}.png`));
    writeFileSync(join(nat.dir, name + '-web.png'), png);
    const why = await lookDiffers(page, readFileSync(join(nat.dir, name + '.png')), png);
    expect(!why, `${name}: ${why} (the page's and the native pictures in ${nat.dir})`);
  }
  await context.close();
});

// Pointers on a letterboxed canvas: a press on the band reaches nothing, one on the game lands where it is drawn.
await test('pointers on a letterboxed canvas reach the game where it is drawn', async () => {
  const { page, lines, context } = await openPage('?clock=virtual&surface=1024x768');
  await playing(page);
  await page.evaluate(() => vp.advance(60));
  // Game point (x, y up) to page pixels: its 3:4 part of the 1024x768 canvas is 576x768 from x 224.
  const r = await page.evaluate(() => { const b = document.getElementById('canvas').getBoundingClientRect(); return [b.left, b.top, b.width / 1024]; });
  const at = (x, y) => [r[0] + (224 + x * 0.75) * r[2], r[1] + (1024 - y) * 0.75 * r[2]];
  const scenes = () => lines.filter((l) => l.includes('"ev":"scene"')).length;
  const before = scenes();
  await page.mouse.click(r[0] + 100 * r[2], r[1] + 640 * r[2]);  // on the band, level with Play
  await page.evaluate(() => vp.advance(150));
  expect(scenes() === before, 'a press on the band reached the game');
  await page.mouse.click(...at(398, 177));  // Play
  await page.evaluate(() => vp.advance(150));
  expect(scenes() > before, 'Play, pressed where it is drawn, did not start the title');
  await context.close();
});

await test('the canvas fits at 3:4, sharp, follows resizes; a hidden page pauses', async () => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 600 }, deviceScaleFactor: 2 });
  const { page, lines } = await openPage('', context);
  await playing(page);
  const box = () => page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height, c.width, c.height].map(Math.round);
  });
  let b = await box();
  expect(JSON.stringify(b) === JSON.stringify([275, 0, 450, 600, 900, 1200]), `wide window: canvas at ${b}`);
  await page.setViewportSize({ width: 600, height: 1000 });
  await until(page, () => document.getElementById('canvas').width === 1200);
  b = await box();
  expect(JSON.stringify(b) === JSON.stringify([0, 100, 600, 800, 1200, 1600]), `tall window: canvas at ${b}`);
  const seen = (state) => lines.some((l) => l.includes('"ev":"lifecycle"') && l.includes(state));
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(50);
  expect(seen('background'), 'hiding the page did not pause the game');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: false, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForTimeout(50);
  expect(seen('foreground'), 'showing the page again did not resume the game');
  await context.close();
});

// Late: IndexedDB opens half a second after it is asked, long after the window is set up. A game that read
// its settings before they were in place would start from nothing and flush that over what was stored.
const lateStorage = () => {
  const open = IDBFactory.prototype.open;
  const onsuccess = Object.getOwnPropertyDescriptor(IDBRequest.prototype, 'onsuccess');
  IDBFactory.prototype.open = function (...args) {
    const req = open.apply(this, args);
    Object.defineProperty(req, 'onsuccess', { set(f) { onsuccess.set.call(req, (e) => setTimeout(() => f.call(req, e), 500)); } });
    return req;
  };
};
// Last: the module arrives well after the resources and the stored settings, which must wait for it (its
// file system writes through the module's memory).
const lateModule = (context) => context.route('**/velvet-parlor.wasm', async (route) => {
  await new Promise((ok) => setTimeout(ok, 700));
  await route.continue();
});
for (const [when, setup] of [['', null], [' when the storage answers late', (c) => c.addInitScript(lateStorage)],
                             [' when the module arrives last', lateModule]]) await test('settings survive a reload' + when, async () => {
  const context = await browser.newContext({ viewport: { width: 768, height: 1024 } });
  if (setup) await setup(context);
  const { page, lines } = await openPage('?clock=virtual', context);
  await playing(page);
  // With nothing on its way to IndexedDB, so the flush's own copy must carry the new value.
  expect(await page.evaluate(() => vp.storageSettled()) === 'saved', 'the launch settings were not saved');
  await page.evaluate(() => { vp.callback('isAdColonyAdAvailable'); vp.advance(2); });
  expect(await page.evaluate(() => vp.storageSettled()) === 'saved', 'the settings were not saved');
  await page.reload();
  await playing(page);
  const xml = await page.evaluate(() => vp.readData('UserDefault.xml'));
  expect(xml && /isAdColonyAdAvailable[^\n]*true/.test(xml), `after the reload the settings file reads: ${xml}`);
  expect(!lines.some((l) => l.includes('storage:') && l.includes('memory')), 'the page says the storage failed');
  await context.close();
});

// Storage refused from the start, or failing during play (full): one line, the trace's `settings_in_memory`
// as for a folder the desktop cannot write, and the game plays on with its settings in memory.
for (const [what, init] of [
  ['refused', () => Object.defineProperty(window, 'indexedDB', { value: undefined })],
  ['full', () => { IDBObjectStore.prototype.put = function () { throw new DOMException('no room', 'QuotaExceededError'); }; }],
]) {
  await test(`storage ${what} costs one console line and the game plays on`, async () => {
    const context = await browser.newContext({ viewport: { width: 768, height: 1024 } });
    await context.addInitScript(init);
    const { page, lines } = await openPage('?clock=virtual', context);
    await playing(page);
    await page.evaluate(() => { vp.callback('isAdColonyAdAvailable'); vp.advance(30); });
    expect(await page.evaluate(() => vp.storageSettled()) === (what === 'refused' ? 'refused' : 'failed'), 'the page does not say the storage failed');
    await page.evaluate(() => { vp.callback('isAdColonyAdAvailable'); vp.advance(30); });
    await page.evaluate(() => vp.storageSettled());
    const said = lines.filter((l) => l.includes('kept in memory') || l.includes('stay in memory'));
    expect(said.length === 1, `the console says: ${JSON.stringify(said)}`);
    const inMemory = lines.filter((l) => l.includes('"ev":"settings_in_memory"'));
    expect(inMemory.length === 1 && inMemory[0].includes('host storage failed'), `the trace says: ${JSON.stringify(inMemory)}`);
    expect(lines.some((l) => l.includes('"ev":"scene"')) && /isAdColonyAdAvailable/.test(await page.evaluate(() => vp.readData('UserDefault.xml'))),
           'the game does not play on with the settings in memory');
    await context.close();
  });
}

await test('a saved photo is offered as a download', async () => {
  const { page, context } = await openPage('?clock=virtual');
  await playing(page);
  const taps = [[398, 177, 150], [231, 486, 120], [565, 290, 120], [90, 950, 60], [90, 755, 60]];
  const download = page.waitForEvent('download', { timeout: 30000 });
  download.catch(() => {});
  for (const [x, y, wait] of taps) {
    await page.mouse.click(x, 1024 - y, { delay: 0 });
    await page.evaluate((n) => vp.advance(n), wait);
  }
  const d = await download;
  expect(/^Velvet Parlor \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.png$/.test(d.suggestedFilename()), `the download is named "${d.suggestedFilename()}"`);
  const file = join(work, 'photo.png');
  await d.saveAs(file);
  expect(readFileSync(file).subarray(1, 4).toString() === 'PNG', 'the download is no PNG');
  await context.close();
});

await test('a script that is not served or does not parse stops the page with the reason', async () => {
  for (const [query, words] of [['?script=/test/none.txt', 'not served'], ['?script=', 'names no file'],
                                ['?script=/test/broken.txt', 'exit status 2']]) {
    const { page, lines, context } = await openPage(query);
    await until(page, () => document.getElementById('veil').classList.contains('failed'));
    const shown = await page.textContent('#message');
    expect(shown.includes(words) && shown.includes('exit status 2'), `${query}: the page says "${shown}"`);
    expect(lines.some((l) => l.includes('exit status 2')), `${query}: nothing in the console`);
    expect(!lines.some((l) => l.includes('"ev":"scene"')), `${query}: the game started`);
    await context.close();
  }
});

// Every sound the resources hold decodes in the page as the desktop decodes it (a decoder left out of the web
// libraries, or a file the page's one does not recognise, shows here by name).
await test('every sound of the resources decodes in the page', async () => {
  const want = readdirSync(join(here, '..', '..', 'Resources')).filter((f) => /\.(mp3|wav|ogg)$/.test(f)).length;
  const { page, lines, context } = await openPage('?clock=virtual');
  await playing(page);
  const { tried, failed } = await page.evaluate(() => vp.checkSounds());
  await context.close();
  expect(tried === want, `the page tried ${tried} sounds; the resources hold ${want}`);
  expect(!failed.length, `${failed.length} do not decode: ${failed.join(', ')} (${lines.filter((l) => l.includes('[velvet]')).join('; ')})`);
});

// The background tracks loop: decoded as the page decodes them, each must be exactly as long as its LAME
// header says (frames x 1152 less the encoder's delay and padding), sound from the first sample.
await test('the music decodes to its exact length, so loops are seamless', async () => {
  const prefix = process.env.VP_WEB_PREFIX;
  expect(prefix, 'VP_WEB_PREFIX (the web libraries) is not set');
  const js = join(work, 'mp3-length.js');
  execFileSync('emcc', ['-O1', join(here, 'mp3-length.c'), '-I', join(prefix, 'include'), join(prefix, 'lib', 'libmpg123.a'),
                        '-sNODERAWFS=1', '-o', js], { stdio: 'pipe' });
  const resources = join(here, '..', '..', 'Resources');
  const tracks = ['Background_Music.mp3', 'MAIN SCREEN.mp3', 'LEVEL SCREEN.mp3'].map((f) => join(resources, f));
  const out = execFileSync('node', ['--no-experimental-fetch', js, ...tracks]).toString().trim().split('\n');
  for (const line of out) {
    const [file, samples, first] = line.split('\t');
    const mp3 = readFileSync(file);
    const tag = Math.max(mp3.indexOf('Info'), mp3.indexOf('Xing'));
    expect(tag > 0, `${file}: no LAME header`);
    const frames = mp3.readUInt32BE(tag + 8), lame = mp3.indexOf('LAME', tag);
    const d = mp3.subarray(lame + 21, lame + 24), delay = (d[0] << 4) | (d[1] >> 4), padding = ((d[1] & 15) << 8) | d[2];
    const want = frames * 1152 - delay - padding;
    expect(+samples === want && +first === 0, `${file}: ${samples} samples, sound from sample ${first}; the header says ${want} from 0`);
  }
});

await browser.close();
server.close();
const passed = results.filter(Boolean).length, failed = results.length - passed;
if (!failed && !process.env.VP_WEB_KEEP) rmSync(work, { recursive: true, force: true });
else console.log(`web: the runs' files are in ${work}`);
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
