// Frames per second of a level in headless Chromium (software WebGL) at a phone's size, every
// frame drawn (?always-draw), as the game counts them, over a few seconds once the level stands. Usage:
//   node bench/web_frames.cjs WEB_DIR CHROMIUM [LEVEL [SECONDS [SCALE]]]
// prints "FPS WIDTHxHEIGHT" (the drawing buffer's size).
'use strict';
const { Browser } = require('../tests/web/cdp_pipe.cjs');
const { serve } = require('../tests/web/serve_build.cjs');

const [webDir, chromium, level = 'Level114', seconds = '5', scale = '3'] = process.argv.slice(2);
const PHONE = { width: 390, height: 844, scale: Number(scale) };

async function main() {
  const server = await serve(webDir);
  const browser = await Browser.launch(chromium);
  const watchdog = setTimeout(() => {
    console.error('web_frames: no answer after 5 minutes, stopped');
    browser.child.kill('SIGKILL');
    process.exit(1);
  }, 300000);
  watchdog.unref();
  try {
    const page = await browser.newPage();
    await page.start(PHONE);
    await page.goto(`http://127.0.0.1:${server.address().port}/?level=${encodeURIComponent(level)}&always-draw`);
    // Past the level's first second (the cells settle) before counting.
    await page.waitFor('typeof _gridlight_frames === "function" && _gridlight_frames() > 90', 'the level', 240000);
    const fps = await page.evaluate(`new Promise((done) => {
      const f0 = _gridlight_frames(), t0 = performance.now();
      setTimeout(() => done((_gridlight_frames() - f0) / ((performance.now() - t0) / 1000)), ${Number(seconds) * 1000});
    })`);
    const size = await page.evaluate('canvas.width + "x" + canvas.height');
    console.log(`${fps.toFixed(1)} ${size}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(`web_frames: ${e.message}`);
  process.exit(1);
});
