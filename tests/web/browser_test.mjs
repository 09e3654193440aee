// The browser build in Debian's Chromium (headless, driven by playwright-core): the autoplayer
// wins level 1, the lobby answers, and the save survives a reload of the page.
// Usage: node browser_test.mjs SITE_DIR [SCREENSHOT_DIR]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { chromium } from 'playwright-core';

const site = path.resolve(process.argv[2] ?? 'build-web/site');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.png': 'image/png' };

function fail(message) {
  console.error('browser test: ' + message);
  process.exit(1);
}

// A small static server on loopback for the bundle.
const server = createServer(async (req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = path.join(site, name === '/' ? 'index.html' : name);
  if (!file.startsWith(site + path.sep)) { res.writeHead(403).end(); return; }
  try {
    const body = await readFile(file);
    res.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    res.end(body);
  } catch { res.writeHead(404).end(); }
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${server.address().port}/`;

function findChromium() {
  if (process.env.LONGPO_CHROMIUM) return process.env.LONGPO_CHROMIUM;
  try { return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim(); }
  catch { fail('chromium is not on PATH (set LONGPO_CHROMIUM)'); }
}

const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--use-gl=swiftshader',
         '--enable-unsafe-swiftshader'],
});
const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
const page = await context.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));

async function command(cmd) {
  const answer = await page.evaluate(
    (line) => Module.ccall('longpo_automation', 'string', ['string'], [line]), JSON.stringify(cmd));
  return JSON.parse(answer);
}
async function open(query) {
  await page.goto(base + query);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
                             null, { timeout: 60000 });
}
async function waitFor(what, test, seconds) {
  for (let i = 0; i < seconds * 4; ++i) {
    if (await test()) return;
    await page.waitForTimeout(250);
  }
  fail(`timed out waiting for ${what}`);
}

try {
  // 1. The autoplayer plays level 1 through the page's own main loop and wins it.
  await open('?level=1&autoplay=1&seed=3');
  let state;
  await waitFor('level 1 to be won', async () => {
    state = await command({ cmd: 'game.state' });
    if (state.ok && state.state === 'Failed') fail('the autoplayer lost level 1');
    return state.ok && state.state === 'Succeed' && state.panel !== '';
  }, 240);
  if (!(state.score > 0 && state.stars >= 1)) fail('level 1 won without a score: ' + JSON.stringify(state));
  if (shots) await page.screenshot({ path: path.join(shots, 'web-level-1-won.png') });

  // 2. What was won is in the page's storage: it is still there after a reload.
  const marker = { cmd: 'store.set', key: 'BrowserTestMarker', value: 'kept' };
  if (!(await command(marker)).ok) fail('store.set failed');
  await open('');
  const kept = await command({ cmd: 'store.get', key: 'BrowserTestMarker', type: 'string' });
  if (kept.value !== 'kept') fail('a stored value did not survive the reload: ' + JSON.stringify(kept));
  const pass = await command({ cmd: 'store.get', key: 'PlayerPassLevelArr', type: 'string' });
  const stars = JSON.parse(pass.value || '[]');
  if (!(stars[0] >= 1)) fail('level 1\'s stars were not kept: ' + pass.value);

  // 3. The lobby: the agreement on a first start, then the lobby with its level 1 passed.
  const agreePath = 'BootUICanvas/UserAgreementPanel/Board/Agree';
  let agree = { ok: false };
  await waitFor('the agreement dialog', async () => {
    const found = await command({ cmd: 'find', path: agreePath });
    if (found.ok && found.found && found.active) agree = await command({ cmd: 'click', path: agreePath });
    return agree.ok || (await command({ cmd: 'lobby.state' })).ok;
  }, 30);
  let lobby;
  await waitFor('the lobby', async () => {
    lobby = await command({ cmd: 'lobby.state' });
    return lobby.ok;
  }, 60);
  if (shots) {
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, 'web-lobby.png') });
  }
  if (errors.length) fail('page errors: ' + errors.join('; '));
  console.log(`browser test ok: level 1 won with ${state.score} points and ${state.stars} stars;` +
              ` the save survived a reload; lobby on map page ${lobby.mapPage ?? '?'}` +
              (agree.ok ? ' after the agreement' : ''));
} finally {
  await browser.close();
  server.close();
}
