// The browser build end to end: headless Chromium loads build/web from 127.0.0.1, the first
// tutorial level is played with real touch and mouse events, and its progress must survive a
// reload of the page; a level named in the address, and a browser without WebGL.
// usage: node play_test.cjs WEB_DIR CHROMIUM OUT_DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { Browser } = require('./cdp_pipe.cjs');
const { serve } = require('./serve_build.cjs');

const [webDir, chromium, outDir] = process.argv.slice(2);
// A phone in portrait.
const PHONE = { width: 390, height: 844, scale: 2 };
// Software rendering on a loaded machine is slow; these bound a hang, not the speed.
const LOAD_MS = 180000;
const STEP_MS = 60000;

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const report = async (page) => JSON.parse(await page.evaluate('UTF8ToString(_gridlight_report())'));

// A canvas point (drawable pixels, y up) as a CSS point of the page.
async function cssPoint(page, pointJson) {
  return page.evaluate(`(() => {
    const p = ${pointJson}, c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.left + p[0] * r.width / c.width, y: r.top + (c.height - p[1]) * r.height / c.height };
  })()`);
}

// Down, held while the game runs a few frames (however slow the machine draws), then up: a
// press as a player makes it, which the game's frames cannot miss.
async function press(page, p, { mouse }) {
  const frames = await page.evaluate('_gridlight_frames()');
  if (mouse) await page.mouseDown(p.x, p.y);
  else await page.touchDown(p.x, p.y);
  await page.waitFor(`_gridlight_frames() >= ${frames + 4}`, 'frames while pressed', STEP_MS);
  if (mouse) await page.mouseUp(p.x, p.y);
  else await page.touchUp();
}

// Where the interface object `name` stands once it has appeared and stopped moving (buttons pop in).
async function stablePoint(page, name) {
  const at = `ccall('gridlight_object_point', 'string', ['string'], [${JSON.stringify(name)}])`;
  const end = Date.now() + STEP_MS;
  let last = 'null';
  for (;;) {
    const frames = await page.evaluate('_gridlight_frames()');
    await page.waitFor(`_gridlight_frames() >= ${frames + 10}`, `frames while ${name} appears`, STEP_MS);
    const now = await page.evaluate(at);
    if (now !== 'null' && now === last) return now;
    if (Date.now() > end) throw new Error(`${name} did not appear and settle within ${STEP_MS / 1000} s`);
    last = now;
  }
}

// Pressed by touch once it has appeared and settled.
async function touch(page, name) {
  await press(page, await cssPoint(page, await stablePoint(page, name)), { mouse: false });
}

// Distinct colours on a grid over the canvas as the game's last frame left it (read in the
// same animation frame, before the browser clears the drawing buffer).
const COLOURS = `new Promise((resolve) => requestAnimationFrame(() => {
  const gl = canvas.getContext('webgl2'), w = canvas.width, h = canvas.height;
  const read = gl.getParameter(gl.READ_FRAMEBUFFER_BINDING);
  gl.bindFramebuffer(gl.READ_FRAMEBUFFER, null);
  const px = new Uint8Array(w * h * 4);
  gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, px);
  gl.bindFramebuffer(gl.READ_FRAMEBUFFER, read);
  const seen = new Set();
  for (let y = 0; y < h; y += 8) for (let x = 0; x < w; x += 8) {
    const i = (y * w + x) * 4;
    seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
  }
  resolve(seen.size);
}))`;

// The browser takes the WebGL context away and gives it back: the game goes on meanwhile and
// draws again, every GPU object made anew.
async function loseContext(page) {
  const before = await page.evaluate(COLOURS);
  check(before > 8, `the frame before the loss has colours: ${before}`);
  await page.evaluate(`(window.loseExt = canvas.getContext('webgl2').getExtension('WEBGL_lose_context')).loseContext()`);
  await page.waitFor('Module.gridlightGl.lost && Module.gridlightGl.losses === 1', 'the context to be lost', STEP_MS);
  const frames = await page.evaluate('_gridlight_frames()');
  await page.waitFor(`_gridlight_frames() >= ${frames + 10}`, 'frames while the context is lost', STEP_MS);
  await page.evaluate('loseExt.restoreContext()');
  await page.waitFor('!Module.gridlightGl.lost && Module.gridlightGl.restores === 1', 'the context to come back', STEP_MS);
  const back = await page.evaluate('_gridlight_frames()');
  await page.waitFor(`_gridlight_frames() >= ${back + 10}`, 'frames after the context is back', STEP_MS);
  const after = await page.evaluate(COLOURS);
  // The success screen moves on meanwhile: a drawn frame, not the same frame.
  check(after > 8, `the frame after the context is back is drawn: ${before} colours before, ${after} after`);
  const r = await report(page);
  check(r.errors.length === 0, `errors over the lost context: ${r.errors.join('; ')}`);
}

// A phone keyboard: touching a field of the game focuses the page's text field (which opens the
// keyboard), text arrives as insertText, Enter is the done key; the field's own limit holds.
async function typeName(page, url) {
  // A level that cannot be built leaves the menu's home button: the way to the leaderboard.
  await page.goto(`${url}?level=NoSuchLevel`);
  await page.waitFor('typeof _gridlight_frames === "function" && _gridlight_frames() > 20', 'the menu', LOAD_MS);
  await touch(page, 'HomeButton');
  await touch(page, 'LeaderboardTab');
  await touch(page, 'PlayerNameField');
  await page.waitFor(`document.activeElement && document.activeElement.id === 'keyboard'`, 'the keyboard field to be focused', STEP_MS);
  const typed = 'Zoë Ångström-Quartz';  // 19 characters; the field takes 16
  await page.insertText(typed);
  const kept = Array.from(typed).slice(0, 16).join('');
  await page.waitFor(`JSON.parse(UTF8ToString(_gridlight_report())).leaderboard.nameField.text === ${JSON.stringify(kept)}`,
    'the typed name in the field', STEP_MS);
  await page.waitFor(`document.getElementById('keyboard').value === ${JSON.stringify(kept)}`, 'the keyboard field to hold what the game kept', STEP_MS);
  await page.key('Enter', 'Enter', 13);
  await page.waitFor(`document.activeElement.id !== 'keyboard'`, 'the done key to end the edit', STEP_MS);
  await touch(page, 'SaveNameButton');
  await page.waitFor(`JSON.parse(UTF8ToString(_gridlight_report())).leaderboard.name === ${JSON.stringify(kept)}`, 'the name to be saved', STEP_MS);
}

// The manifest as the browser reads it, with each icon at its size; the page's own icons.
async function checkInstallable(page) {
  const { errors, data } = await page.send('Page.getAppManifest');
  check(data && errors.length === 0, `the manifest is read without errors: ${JSON.stringify(errors)}`);
  const m = JSON.parse(data);
  check(m.name && m.short_name && m.display === 'standalone' && m.orientation === 'portrait' &&
    /^#/.test(m.theme_color) && /^#/.test(m.background_color), `the manifest makes an app: ${data}`);
  const pngSize = (src) => page.evaluate(`fetch(${JSON.stringify(src)}).then((r) => r.ok ? r.arrayBuffer() : null)
    .then((b) => b && new DataView(b).getUint32(0) === 0x89504e47 ? [new DataView(b).getUint32(16), new DataView(b).getUint32(20)].join('x') : null)`);
  const icons = [];
  for (const icon of m.icons) icons.push(`${icon.sizes}:${icon.purpose}:${(await pngSize(icon.src)) === icon.sizes}`);
  for (const wanted of ['192x192:any:true', '512x512:any:true', '512x512:maskable:true'])
    check(icons.includes(wanted), `the manifest's icons (size, purpose, drawn at that size): ${icons}`);
  for (const [rel, size] of [['icon', '32x32'], ['apple-touch-icon', '180x180']]) {
    const href = await page.evaluate(`document.querySelector('link[rel="${rel}"]').getAttribute('href')`);
    check(await pngSize(href) === size, `the page's ${rel} is a ${size} picture`);
  }
}

async function reloadPage(page) {
  await page.evaluate('window.oldPage = true');
  await page.reload();
  await page.waitFor('document.readyState !== "loading" && !window.oldPage', 'the page to reload', LOAD_MS);
}

async function startGame(page, what) {
  await page.waitFor('typeof _gridlight_frames === "function" && _gridlight_frames() > 20', what, LOAD_MS);
  await page.waitFor('JSON.parse(UTF8ToString(_gridlight_report())).state === "playing"', `${what}: play to start`, STEP_MS);
}

// The page's answer to an address naming a level it refuses, and in a browser without WebGL:
// its message, with nothing of the game loaded.
async function checkMessage(page, url, expected, what) {
  await page.goto(url);
  await page.waitFor(`document.getElementById('loading').className === 'message'`, `${what}: the page's message`, STEP_MS);
  const shown = await page.evaluate(`document.getElementById('status').textContent`);
  check(expected.test(shown), `${what}: the page says ${JSON.stringify(shown)}`);
  return shown;
}

async function noWebGl(url) {
  const browser = await Browser.launch(chromium, ['--disable-3d-apis']);
  try {
    const page = await browser.newPage();
    await page.start(PHONE);
    await checkMessage(page, url, /needs WebGL 2/, 'without WebGL');
    await new Promise((r) => setTimeout(r, 1000));
    const loaded = await page.evaluate(`performance.getEntriesByType('resource').map((e) => e.name).join()`);
    check(!/index\.(js|wasm|data)/.test(loaded), `without WebGL nothing of the game loads: ${loaded}`);
    check(await page.evaluate('typeof Module') === 'undefined', 'without WebGL the game does not start');
  } finally {
    await browser.close();
  }
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  for (const old of ['first-level.png', 'after-reload.png', 'refused-level.png', 'context-restored.png', 'name-typed.png', 'safe-area.png', 'failure.png']) fs.rmSync(path.join(outDir, old), { force: true });
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  // Every wait is bounded, but a browser that stops answering would hang the suite.
  let browser;
  const watchdog = setTimeout(() => {
    console.error('web test: no end after 10 minutes, stopped');
    if (browser) browser.child.kill('SIGKILL');
    process.exit(1);
  }, 600000);
  watchdog.unref();
  browser = await Browser.launch(chromium);
  let page;
  try {
    page = await browser.newPage();
    await page.start(PHONE);
    await page.goto(url);
    await startGame(page, 'the first frames');
    // A first visit moves little before the game shows.
    const first = await page.evaluate('window.gridlightFirstFrame');
    console.log(`web test: ${first.bytes} bytes on the wire before the first frame, at ${Math.round(first.ms)} ms`);
    check(first.bytes > 100000 && first.bytes <= 1500000, `at most 1.5 MB on the wire before the first frame, not ${first.bytes} bytes`);

    let r = await report(page);
    check(r.level === 'Tutorial1', `a fresh start plays Tutorial1, not ${r.level}`);
    check(r.errors.length === 0, `errors at the start: ${r.errors.join('; ')}`);
    check(await page.evaluate(`document.getElementById('loading').className`) === 'done', 'the overlay is gone');
    const size = await page.evaluate('[canvas.width, canvas.height, devicePixelRatio]');
    check(size[0] === PHONE.width * PHONE.scale && size[1] === PHONE.height * PHONE.scale,
      `the canvas fills the page at the pixel ratio: ${size}`);
    await page.screenshot(path.join(outDir, 'first-level.png'));

    // The first tutorial: one clue asking for every drawable cell.
    const cells = r.parts[0].cells;
    const drawable = cells.filter((c) => c.kind === 'drawable');
    const clues = cells.filter((c) => c.kind === 'clue');
    check(clues.length === 1 && clues[0].number === drawable.length && drawable.every((c) => !c.active),
      'Tutorial1 is one clue over its unlit drawable cells');

    const AUDIO = `Object.values(AL.contexts).map((c) => c.audioCtx.state).join()`;
    check(/^(suspended|running)$/.test(await page.evaluate(AUDIO)), 'one OpenAL context');
    for (const [i, cell] of drawable.entries()) {
      const point = await page.evaluate(`UTF8ToString(_gridlight_cell_point(0, ${cell.x}, ${cell.y}))`);
      check(point !== 'null', `cell (${cell.x}, ${cell.y}) is not visible`);
      const p = await cssPoint(page, point);
      // Touches, and one mouse click: both reach the game as the same pointer.
      await press(page, p, { mouse: i === 0 });
      await page.waitFor(`JSON.parse(UTF8ToString(_gridlight_report())).parts[0].cells
        .some((c) => c.x === ${cell.x} && c.y === ${cell.y} && c.active)`, `cell (${cell.x}, ${cell.y}) to light`, STEP_MS);
    }
    await page.waitFor('JSON.parse(UTF8ToString(_gridlight_report())).state === "success"', 'the level to end in success', STEP_MS);
    // Browsers hold sound back until the player's first gesture; the taps were gestures.
    await page.waitFor(`${AUDIO} === 'running'`, 'the sound to start after the first touch', STEP_MS);
    r = await report(page);
    check(r.sounds.includes('Open'), `the taps played "Open": ${r.sounds}`);
    // The whole fonts come after the first frame.
    const later = await page.evaluate(`performance.getEntriesByType('resource').filter((e) => /later\\.(js|data)$/.test(e.name)).map((e) => e.startTime)`);
    check(later.length === 2 && later.every((t) => t >= first.ms), `later.js and later.data are fetched after the first frame (at ${first.ms} ms): ${later}`);
    // The game's log lines are information; a clean start and a level played warn of nothing.
    check(page.warnings.length === 0, `console warnings from a clean start and a level:\n${page.warnings.join('\n')}`);
    check(page.console.some((l) => l.startsWith('info: ')), 'the game\'s log lines reach the console as information');

    await loseContext(page);
    await page.screenshot(path.join(outDir, 'context-restored.png'));

    // The next button appears on the success screen; pressing it saves the progress.
    const next = await stablePoint(page, 'NextButton');
    const n = await cssPoint(page, next);
    const syncsBefore = await page.evaluate('Module.gridlightStorage.syncs');
    await press(page, n, { mouse: true });
    await page.waitFor(`(() => { const r = JSON.parse(UTF8ToString(_gridlight_report()));
      return r.level !== 'Tutorial1' && r.state === 'playing'; })()`, 'the next level', STEP_MS);
    const saved = (await report(page)).prefs;
    // Written to persistent storage once no copy is running or pending.
    await page.waitFor(`(() => { const s = Module.gridlightStorage;
      return s.syncs > ${syncsBefore} && !s.scheduled && !s.syncing && !s.again; })()`, 'the save to reach storage', STEP_MS);

    await reloadPage(page);
    await startGame(page, 'the game after a reload');
    r = await report(page);
    check(r.level !== 'Tutorial1', 'after a reload the game goes on past Tutorial1');
    for (const key of ['MainLevelNumber', 'LevelNumber']) {
      check(r.prefs[key] === saved[key] && saved[key] >= 1, `${key} survives the reload: ${saved[key]} then ${r.prefs[key]}`);
    }
    await page.screenshot(path.join(outDir, 'after-reload.png'));

    // Installable, and playable offline after one visit.
    await checkInstallable(page);
    await page.waitFor('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)',
      'the offline worker to keep the build and serve the page', LOAD_MS);
    server.offline = true;
    await reloadPage(page);
    await startGame(page, 'the game reloaded offline');
    r = await report(page);
    check(r.prefs.LevelNumber === saved.LevelNumber, `offline the game goes on where it was: level ${r.prefs.LevelNumber}`);
    server.offline = false;

    // A new pixel ratio alone resizes the drawing buffer; past 2 it stays at 2.
    await page.send('Emulation.setDeviceMetricsOverride', { width: PHONE.width, height: PHONE.height, deviceScaleFactor: 1.5, mobile: true });
    await page.waitFor(`canvas.width === ${PHONE.width * 1.5} && canvas.height === ${PHONE.height * 1.5}`, 'the drawing buffer at the new pixel ratio', STEP_MS);
    await page.send('Emulation.setDeviceMetricsOverride', { width: PHONE.width, height: PHONE.height, deviceScaleFactor: 3, mobile: true });
    await page.waitFor(`canvas.width === ${PHONE.width * 2} && canvas.height === ${PHONE.height * 2}`, 'the drawing buffer at a pixel ratio of 3 capped at 2', STEP_MS);
    // A notch and a home indicator: the game keeps out of both.
    const INSETS = { top: 47, bottom: 34 };
    await page.send('Emulation.setDeviceMetricsOverride', { width: PHONE.width, height: PHONE.height, deviceScaleFactor: PHONE.scale, mobile: true });
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: INSETS.top, topMax: INSETS.top, bottom: INSETS.bottom, bottomMax: INSETS.bottom } });
    const inside = `(() => { const b = canvas.getBoundingClientRect();
      return b.top >= ${INSETS.top} && b.bottom <= ${PHONE.height - INSETS.bottom} && canvas.height === ${(PHONE.height - INSETS.top - INSETS.bottom) * PHONE.scale}; })()`;
    await page.waitFor(inside, 'the canvas inside the safe area', STEP_MS);
    const frames = await page.evaluate('_gridlight_frames()');
    await page.waitFor(`_gridlight_frames() >= ${frames + 10}`, 'frames inside the safe area', STEP_MS);
    await page.screenshot(path.join(outDir, 'safe-area.png'));
    await page.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });

    // A level named in the address plays as --level does; a name that is no level file's is refused.
    await page.goto(`${url}?level=Bomb01`);
    await startGame(page, '?level=Bomb01');
    r = await report(page);
    check(r.level === 'Bomb01', `?level=Bomb01 plays Bomb01, not ${r.level}`);
    await checkMessage(page, `${url}?level=..%2Fconfig%2Flevel_lists`, /\?level= expects the name of a level file/, 'a refused level name');
    check(await page.evaluate('_gridlight_frames()') === 0, 'a refused level name starts no game');
    await page.screenshot(path.join(outDir, 'refused-level.png'));

    await typeName(page, url);
    await page.screenshot(path.join(outDir, 'name-typed.png'));

    await noWebGl(url);
    console.log(`web test: Tutorial1 played and its progress kept over a reload, ?level= and no WebGL (screenshots in ${outDir})`);
  } catch (e) {
    if (page) {
      console.error(page.console.slice(-30).join('\n'));
      await page.screenshot(path.join(outDir, 'failure.png')).catch(() => {});
    }
    throw e;
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`web test: ${e.message}`);
  process.exit(1);
});
