// A Chromium started for a test and driven over the DevTools protocol on its pipe (file
// descriptors 3 and 4, messages separated by NUL): nothing to install, no port to open.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

// Software WebGL 2 (SwiftShader through ANGLE); nothing that reaches the network by itself.
const FLAGS = [
  '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
  '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-extensions', '--mute-audio',
  '--disable-dev-shm-usage', '--remote-debugging-pipe', '--autoplay-policy=user-gesture-required',
];

class Browser {
  /// `extraFlags`: more of Chromium's switches (say, one that takes WebGL away).
  static async launch(executable, extraFlags = []) {
    if (!fs.existsSync(executable)) throw new Error(`no chromium at ${executable}`);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'gridlight-chromium-'));
    const flags = [...FLAGS, ...extraFlags, `--user-data-dir=${profile}`];
    // Chromium's sandbox cannot start as root.
    if (typeof process.getuid === 'function' && process.getuid() === 0) flags.push('--no-sandbox');
    const child = spawn(executable, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: false });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    this.exited = false;
    child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    const gone = (why) => {
      this.exited = true;
      for (const { reject } of this.pending.values()) reject(new Error(`chromium ${why}: ${this.stderr}`));
      this.pending.clear();
    };
    child.on('error', (e) => gone(`failed: ${e.message}`));
    child.on('exit', (code, signal) => gone(`exited (${code ?? signal})`));
    this.out = child.stdio[3];
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(m) {
    if (m.id !== undefined) {
      const p = this.pending.get(m.id);
      if (!p) return;
      this.pending.delete(m.id);
      if (m.error) p.reject(new Error(`${p.method}: ${m.error.message}`));
      else p.resolve(m.result);
      return;
    }
    for (const l of this.listeners) l(m);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new Error(`chromium has exited: ${this.stderr}`));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.out.write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) { this.listeners.push(listener); }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, sessionId);
  }

  async close() {
    if (!this.exited) {
      const exited = new Promise((resolve) => this.child.once('exit', resolve));
      this.send('Browser.close').catch(() => {});
      const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
      await exited;
      clearTimeout(timer);
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    this.warnings = [];  // console warnings and errors, and uncaught exceptions
    browser.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.console.push(`${m.params.type}: ${text}`);
        if (m.params.type === 'warning' || m.params.type === 'error') this.warnings.push(`${m.params.type}: ${text}`);
      } else if (m.method === 'Log.entryAdded') {
        // The browser's own reports: a failed request, a blocked feature, a deprecation.
        const { level, text, url } = m.params.entry;
        this.console.push(`browser ${level}: ${text} ${url ?? ''}`);
        if (level === 'warning' || level === 'error') this.warnings.push(`browser ${level}: ${text} ${url ?? ''}`);
      } else if (m.method === 'Runtime.exceptionThrown') {
        const text = 'exception: ' + (m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
        this.console.push(text);
        this.warnings.push(text);
      }
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async start({ width, height, scale }) {
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.send('Log.enable');
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  }

  async goto(url) {
    const r = await this.send('Page.navigate', { url });
    if (r.errorText) throw new Error(`cannot load ${url}: ${r.errorText}`);
  }

  reload() { return this.send('Page.reload', { ignoreCache: false }); }

  /// The value of a JavaScript expression in the page (promises are awaited).
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
    return r.result.value;
  }

  /// Polls `expression` until it is truthy; throws with `what` after `ms`.
  async waitFor(expression, what, ms) {
    const end = Date.now() + ms;
    for (;;) {
      let value;
      try { value = await this.evaluate(expression); } catch (e) { value = undefined; }
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${ms / 1000} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  /// A finger down at (x, y) in CSS pixels, or lifted.
  touchDown(x, y) {
    const touchPoints = [{ x, y, radiusX: 1, radiusY: 1, force: 1, id: 0 }];
    return this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  }

  touchUp() { return this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); }

  /// The left mouse button pressed at (x, y) in CSS pixels, or released there.
  async mouseDown(x, y) {
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
  }

  mouseUp(x, y) { return this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 }); }

  /// Text as a phone keyboard sends it: an input event with no key events.
  insertText(text) { return this.send('Input.insertText', { text }); }

  /// A key pressed and released on the focused element (Enter: a keyboard's done key).
  async key(key, code, keyCode) {
    await this.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }

  async screenshot(file) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }
}

module.exports = { Browser };
