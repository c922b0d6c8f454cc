// The browser build as a player meets it: build/web served on the loopback address, opened in
// headless Chromium, played with the keyboard, a finger and a mouse. It checks that the hub
// castle is drawn, that the hero walks to the stair gate and opens the start panel with its
// Chinese labels, that a tap on 开始游戏 starts the run, that a lost focus or a hidden page
// then opens the pause panel and the game stays paused until 继续游戏 is tapped, that a few
// seconds of play go through the on-screen controls, and that the save the page wrote is there
// again after a reload. Then, on a fresh page whose game plays itself, that the online client's
// requests reach a server of this machine through the browser's fetch (an answer, a failing
// status and a time-out, while the frames go on), and that the run is played to its end panel,
// whose 返回 a finger taps to go back to the hub. It prints the page's figures (first frame,
// frame time, download size, the game's own speed against the desktop's); it asserts no duration.
//
//   node tests/web/page_test.mjs build/web      (scripts/web_test.sh installs what it needs)

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';

const modules = path.resolve(process.env.LADDERFALL_NODE_MODULES || 'build/web-test/node_modules');
const puppeteer = createRequire(modules + '/')('puppeteer-core');

const root = path.resolve(process.argv[2] || 'build/web');
const chromium = process.env.LADDERFALL_CHROMIUM || '/usr/bin/chromium';
const width = 1280, height = 720;  // a 16:9 window: the reference canvas is 1920 x 1080

// --- a static server -------------------------------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(root, name === '/' ? 'index.html' : name);
  if (!file.startsWith(root)) { response.writeHead(403); response.end(); return; }
  fs.readFile(file, (error, bytes) => {
    if (error) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(bytes);
  });
});

// --- a backend server for the game's online client, of another origin than the page ----------
// /ping and /account/ping answer, /missing is a 404 and /stall never answers; what it saw is kept.
const backendSeen = [];
const backend = http.createServer((request, response) => {
  const cors = { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': 'Authorization, Content-Type' };
  if (request.method === 'OPTIONS') { response.writeHead(204, cors); response.end(); return; }
  let body = '';
  request.on('data', (chunk) => { body += chunk; });
  request.on('end', () => {
    const seen = { method: request.method, path: request.url, body, authorization: request.headers.authorization, closed: false };
    backendSeen.push(seen);
    if (request.url === '/ping' || request.url === '/account/ping') {
      response.writeHead(200, { ...cors, 'Content-Type': 'text/plain' });
      response.end('pong');
    } else if (request.url === '/stall') {
      response.on('close', () => { seen.closed = true; });
    } else {
      response.writeHead(404, cors);
      response.end('no such thing');
    }
  });
});

// --- pictures ----------------------------------------------------------------------------------
// Reads the 8-bit RGB or RGBA PNG of a screenshot into RGBA pixels.
function decodePng(png) {
  let at = 8, w = 0, h = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      w = body.readUInt32BE(0); h = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'an 8-bit screenshot');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, 'an RGB or RGBA screenshot');
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = w * channels, out = Buffer.alloc(w * h * 4), line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < h; ++y) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (row[i] + predictor) & 255;
    }
    for (let x = 0; x < w; ++x)
      for (let k = 0; k < 4; ++k) out[(y * w + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    line.copy(previous);
  }
  return { w, h, pixels: out };
}

// Light (near-white) pixels, mean brightness and the number of colours in a rectangle.
function region(picture, x0, y0, x1, y1) {
  let light = 0, sum = 0, n = 0;
  const colours = new Set();
  for (let y = Math.max(0, y0); y < Math.min(picture.h, y1); ++y)
    for (let x = Math.max(0, x0); x < Math.min(picture.w, x1); ++x) {
      const i = (y * picture.w + x) * 4, r = picture.pixels[i], g = picture.pixels[i + 1], b = picture.pixels[i + 2];
      if (r > 235 && g > 235 && b > 235) ++light;
      sum += (r + g + b) / 3;
      ++n;
      colours.add((r << 16) | (g << 8) | b);
    }
  return { light, mean: sum / n, colours: colours.size };
}
const whole = (picture) => region(picture, 0, 0, picture.w, picture.h);

// A screen position in reference pixels from the bottom-left corner, as the game names them, on the page.
const onPage = (x, y) => ({ x: (x * width) / 1920, y: height - (y * height) / 1080 });

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// --- the journey ------------------------------------------------------------------------------
await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
await new Promise((ready) => backend.listen(0, '127.0.0.1', ready));
const url = `http://127.0.0.1:${server.address().port}/`;
const backendUrl = `http://127.0.0.1:${backend.address().port}`;
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  defaultViewport: null,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--window-size=${width},${height}`,
         '--autoplay-policy=no-user-gesture-required'],
});
const problems = [];
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: true });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  // LADDERFALL_WEB_SHOTS=DIR keeps each screenshot there, to look at what the test saw.
  let shots = 0;
  const shot = async () => {
    const png = Buffer.from(await page.screenshot({ type: 'png' }));
    if (process.env.LADDERFALL_WEB_SHOTS) fs.writeFileSync(path.join(process.env.LADDERFALL_WEB_SHOTS, `shot${++shots}.png`), png);
    return decodePng(png);
  };

  await page.goto(url);
  await page.waitForFunction('window.ladderfallFirstFrame', { timeout: 60000 });
  const firstFrame = await page.evaluate('window.ladderfallFirstFrame');
  await pause(1500);

  // The game opens in the hub castle once its logo has gone: the hall is drawn in many colours
  // and brighter than the logo's dark card.
  let hub = await shot();
  assert.equal(hub.w, width, 'the canvas fills the page');
  for (let i = 0; i < 40 && whole(hub).mean < 60; ++i) {
    await pause(250);
    hub = await shot();
  }
  assert.ok(whole(hub).colours > 50 && whole(hub).mean >= 60, `the hub is drawn, not a blank page (brightness ${whole(hub).mean.toFixed(1)})`);
  await pause(1000);  // the logo's fade is over

  // The hero walks with the keyboard: east through the throne hall, then north to the wall
  // and along it until J at the stair gate opens the start panel. Its 开始游戏 button is
  // at (250, 150) from the screen's middle, dark glyphs on a gold face.
  const startButton = onPage(960 + 250, 540 + 150);
  const buttonFace = (picture) => {
    let gold = 0;
    for (let y = Math.round(startButton.y - 25); y < startButton.y + 25; ++y)
      for (let x = Math.round(startButton.x - 110); x < startButton.x + 110; ++x) {
        const i = (y * picture.w + x) * 4, [r, g, b] = picture.pixels.subarray(i, i + 3);
        if (r > 220 && g > 150 && g < 220 && b < 90) ++gold;
      }
    return gold;
  };
  const hold = async (key, ms) => { await page.keyboard.down(key); await pause(ms); await page.keyboard.up(key); };
  await hold('KeyD', 1100);
  await hold('KeyW', 1500);
  let panel = null;
  for (let step = 0; step < 16 && !panel; ++step) {
    await page.keyboard.press('KeyJ');
    await pause(700);
    const picture = await shot();
    if (buttonFace(picture) > 2000) panel = picture;
    else await hold('KeyD', 150);
  }
  assert.ok(panel, 'J at the stair gate opens the start panel');
  // Its label is drawn in the panels' dark ink on the gold face.
  let ink = 0;
  for (let y = Math.round(startButton.y - 25); y < startButton.y + 25; ++y)
    for (let x = Math.round(startButton.x - 110); x < startButton.x + 110; ++x) {
      const i = (y * panel.w + x) * 4, [r, g, b] = panel.pixels.subarray(i, i + 3);
      if (r < 130 && g < 100 && b < 100) ++ink;
    }
  assert.ok(ink > 300, `the start button carries its Chinese label (${ink} ink pixels)`);

  // A finger taps 开始游戏, and the run's room comes up in place of the hub.
  await page.touchscreen.tap(startButton.x, startButton.y);
  await pause(2500);
  const room = await shot();
  const inRoom = whole(room);
  assert.ok(inRoom.colours > 50, 'the run is drawn after the tap');
  assert.ok(buttonFace(room) < 500, 'the tap on 开始游戏 closed the start panel and started the run');

  // An interruption opens the pause panel over a dimmed room; the game stays paused after it,
  // and a finger on 继续游戏 carries on.
  const interruptions = [
    ['a lost focus', `window.dispatchEvent(new FocusEvent('blur'))`,
                     `window.dispatchEvent(new FocusEvent('focus'))`],
    ['a hidden page', `Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
                       document.dispatchEvent(new Event('visibilitychange'))`,
                      `delete document.hidden; document.dispatchEvent(new Event('visibilitychange'))`],
  ];
  const carryOn = onPage(960 - 150, 540 - 90);  // 继续游戏, left of 保存退出 under the panel's title
  for (const [what, leave, back] of interruptions) {
    await page.evaluate(leave);
    await pause(800);
    await page.evaluate(back);
    const paused = whole(await shot());
    await pause(1500);
    const stillPaused = whole(await shot());
    assert.ok(paused.mean < inRoom.mean * 0.85,
              `${what} dims the room under the pause panel (brightness ${inRoom.mean.toFixed(1)} → ${paused.mean.toFixed(1)})`);
    assert.ok(Math.abs(stillPaused.mean - paused.mean) < 3, `after ${what} the game stays paused by itself`);
    // The cover is lifted once the picture is clearly brighter than the dimmed one; the room
    // itself moves on meanwhile, so it is not compared with the room before the pause.
    await page.touchscreen.tap(carryOn.x, carryOn.y);
    let lifted = false;
    for (let waited = 0; waited < 3000 && !lifted; waited += 250) {
      await pause(250);
      lifted = whole(await shot()).mean > paused.mean * 1.1;
    }
    assert.ok(lifted, `after ${what} a tap on 继续游戏 lifts the dim cover`);
  }

  // A few seconds of play: the mouse drags the joystick about and a finger taps the attack
  // button, while the page's main loop is timed.
  await page.evaluate(`(() => {
    window.ladderfallFrameTime = { n: 0, ms: 0 };
    Module.preMainLoop = () => { window.ladderfallFrameStart = performance.now(); };
    Module.postMainLoop = () => { ladderfallFrameTime.n++; ladderfallFrameTime.ms += performance.now() - ladderfallFrameStart; };
  })()`);
  const stick = onPage(260, 260), attack = onPage(1700, 220);
  for (const [dx, dy] of [[120, 0], [-120, 0], [0, -100], [90, 60]]) {
    await page.mouse.move(stick.x, stick.y);
    await page.mouse.down();
    await page.mouse.move(stick.x + dx, stick.y + dy, { steps: 8 });
    await pause(400);
    await page.mouse.up();
    await page.touchscreen.tap(attack.x, attack.y);
    await pause(200);
  }
  const frameTime = await page.evaluate('ladderfallFrameTime');
  assert.notEqual(Buffer.compare((await shot()).pixels, room.pixels), 0, 'the play moved the picture');

  // The save the page wrote lives in the browser's storage: a reload finds it.
  await page.waitForFunction('Module.storedWrites > 0 && !Module.storing', { timeout: 20000 });
  const readSaves = () => page.evaluate(`(() => {
    const dir = '/ladderfall/data', files = {};
    for (const name of FS.readdir(dir))
      if (FS.isFile(FS.stat(dir + '/' + name).mode)) files[name] = FS.readFile(dir + '/' + name, { encoding: 'utf8' });
    return files;
  })()`);
  const before = await readSaves();
  assert.ok(Object.keys(before).length > 0, 'the game wrote its save');
  await page.reload();
  await page.waitForFunction('window.ladderfallFirstFrame', { timeout: 60000 });
  const after = await readSaves();
  for (const [name, bytes] of Object.entries(before)) assert.equal(after[name], bytes, `${name} survives the reload`);

  // A fresh page (its own storage) whose game plays itself: the bot tours the hub and climbs.
  // The game GETs three addresses of the backend server as it starts.
  const context = await browser.createBrowserContext();
  const played = await context.newPage();
  await played.setViewport({ width, height, hasTouch: true });
  const lines = [];
  played.on('pageerror', (e) => problems.push(`page error (autoplay): ${e.message}`));
  played.on('console', (m) => {
    lines.push(m.text());
    // The browser itself names the failing requests to the backend server; those are expected.
    if (m.type() === 'error' && !(m.location().url || '').startsWith(backendUrl)) problems.push(`console (autoplay): ${m.text()}`);
  });
  // A signed-in account whose resources are under the server's /account: its token goes with
  // the requests there, and only there. The page keeps it in its preferences file.
  await played.goto(url);
  await played.waitForFunction('window.ladderfallFirstFrame', { timeout: 60000 });
  await pause(1000);
  const stores = await played.evaluate('Module.storedWrites');
  await played.evaluate(`(() => {
    const file = '/ladderfall/data/prefs.json';
    const prefs = FS.analyzePath(file).exists ? JSON.parse(FS.readFile(file, { encoding: 'utf8' })) : {};
    prefs['Quorvel.AccountToken'] = { string: 'page-token' };
    prefs['Quorvel.AccountRoot'] = { string: '${backendUrl}/account' };
    FS.writeFile(file, JSON.stringify(prefs));
    Module.storeFiles();
  })()`);
  await played.waitForFunction(`Module.storedWrites > ${stores} && !Module.storing`, { timeout: 20000 });
  const checks = ['/ping', '/missing', '/stall', '/account/ping'].map((p) => `${backendUrl}${p}`);
  await played.goto(`${url}?autoplay=1&seed=1&` + checks.map((c) => `check-backend=${encodeURIComponent(c)}`).join('&'));
  await played.waitForFunction('window.ladderfallFirstFrame', { timeout: 60000 });
  await played.evaluate(`(() => { window.ladderfallFrames = 0; Module.postMainLoop = () => { ladderfallFrames++; }; })()`);
  const report = async (check) => {
    const prefix = `backend check GET ${check}: `;
    for (let waited = 0; waited < 15000; waited += 100) {
      const line = lines.find((l) => l.startsWith(prefix));
      if (line) return line.slice(prefix.length);
      await pause(100);
    }
    return 'no report';
  };
  assert.equal(await report(checks[0]), 'status 200, 4 bytes', 'a GET through the browser\'s fetch brings the answer back');
  assert.equal(await report(checks[1]), 'failed (status 404)', 'a failing status is reported as such, without a transport error');
  assert.equal(await report(checks[3]), 'status 200, 4 bytes', 'a request under the account root is answered');
  const framesBeforeTimeOut = await played.evaluate('ladderfallFrames');
  assert.equal(await report(checks[2]), 'failed (status 0): Request timed out', 'a request without an answer times out');
  const framesDuringStall = (await played.evaluate('ladderfallFrames')) - framesBeforeTimeOut;
  assert.ok(framesDuringStall > 10, `the frames go on while a request waits (${framesDuringStall} frames)`);
  for (const [p, authorization] of [['/ping'], ['/missing'], ['/stall'], ['/account/ping', 'Bearer page-token']]) {
    const seen = backendSeen.find((r) => r.path === p);
    assert.ok(seen, `the request for ${p} reached the server`);
    assert.deepEqual([seen.method, seen.body, seen.authorization], ['GET', '', authorization],
                     `${p} is a GET without body, ${authorization ? 'with the account\'s token' : 'without a token'}`);
  }
  for (let waited = 0; waited < 3000 && !backendSeen.find((r) => r.path === '/stall').closed; waited += 100) await pause(100);
  assert.ok(backendSeen.find((r) => r.path === '/stall').closed, 'the timed-out request is closed, not left hanging');

  // The bot plays the run to its end: the end panel slides in over the room, with its three
  // buttons along the bottom. A finger then taps 返回 (the right one), back to the hub.
  const state = () => played.evaluate('window.ladderfallState || {}');
  await played.waitForFunction('window.ladderfallState && window.ladderfallState.scene === "Main"', { timeout: 90000 });
  await played.waitForFunction('window.ladderfallState.runOver', { timeout: 180000, polling: 250 });
  const over = await state();
  await pause(1500);  // the panel slides in
  const endShot = Buffer.from(await played.screenshot({ type: 'png' }));
  if (process.env.LADDERFALL_WEB_SHOTS) fs.writeFileSync(path.join(process.env.LADDERFALL_WEB_SHOTS, 'end_panel.png'), endShot);
  const endPanel = decodePng(endShot);
  // Pixels of a colour in a box of the page around a centre.
  const count = (picture, centre, halfW, halfH, colour) => {
    let n = 0, all = 0;
    for (let y = Math.round(centre.y - halfH); y < centre.y + halfH; ++y)
      for (let x = Math.round(centre.x - halfW); x < centre.x + halfW; ++x, ++all) {
        const i = (y * picture.w + x) * 4;
        if (colour(picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2])) ++n;
      }
    return n / all;
  };
  const parchment = (r, g, b) => r > 230 && g > 185 && g < 215 && b > 145 && b < 175;
  const gold = (r, g, b) => r > 220 && g > 150 && g < 220 && b < 90;
  const faceShare = count(endPanel, onPage(960 - 100, 540 + 80), 180, 80, parchment);
  assert.ok(faceShare > 0.5, `the end panel's face fills the middle of the screen (${(100 * faceShare).toFixed(0)}%)`);
  const buttons = [-330, 0, 330].map((dx) => count(endPanel, onPage(960 + dx, 540 - 310), 60, 20, gold));
  assert.ok(buttons.every((share) => share > 0.5),
            `the end panel's three buttons are up (${buttons.map((b) => (100 * b).toFixed(0) + '%').join(', ')} gold)`);
  const backToHub = onPage(960 + 330, 540 - 310);
  await played.touchscreen.tap(backToHub.x, backToHub.y);
  await played.waitForFunction('window.ladderfallState.scene !== "Main"', { timeout: 10000 });
  assert.equal((await state()).scene, 'MainCtiy', `a tap on the end panel's 返回 goes back to the hub (run over on floor ${over.floor})`);
  await context.close();

  // The game's own speed: a minute of the same seeded play from a fresh start, without
  // picture, in the page and (when the desktop build is there) on the desktop; the fastest of
  // three of each, as the machine may be busy with other work.
  const fastest = (runs) => runs.reduce((best, run) => (run.wall_seconds < best.wall_seconds ? run : best));
  const pageRuns = [];
  for (let i = 0; i < 3; ++i) {
    const speedContext = await browser.createBrowserContext();
    const speedPage = await speedContext.newPage();
    let run = null;
    speedPage.on('console', (m) => { if (m.text().startsWith('{"scene"')) run = JSON.parse(m.text()); });
    await speedPage.goto(`${url}?headless=1&autoplay=1&seed=1&seconds=60`);
    for (let waited = 0; waited < 60000 && !run; waited += 100) await pause(100);
    assert.ok(run && run.frames === 3600, 'the page plays a minute of game time without picture');
    pageRuns.push(run);
    await speedContext.close();
  }
  const summary = fastest(pageRuns);
  let native = null;
  if (process.env.LADDERFALL_NATIVE && fs.existsSync(process.env.LADDERFALL_NATIVE)) {
    const { execFileSync } = await import('node:child_process');
    const nativeRuns = [];
    for (let i = 0; i < 3; ++i) {
      const dir = fs.mkdtempSync('/tmp/ladderfall-native-');
      nativeRuns.push(JSON.parse(execFileSync(process.env.LADDERFALL_NATIVE,
        ['--headless', '--autoplay', '--seed', '1', '--seconds', '60', '--data-dir', dir]).toString().trim().split('\n').pop()));
      fs.rmSync(dir, { recursive: true, force: true });
    }
    native = fastest(nativeRuns);
  }

  assert.deepEqual(problems, [], 'the page reports no error');
  const sizes = ['index.wasm', 'index.data', 'index.js', 'index.html'].map((f) => {
    const bytes = fs.readFileSync(path.join(root, f));
    return [f, bytes.length, zlib.gzipSync(bytes, { level: 9 }).length];
  });
  const mb = (n) => (n / 1048576).toFixed(1);
  console.log(`web page: first frame ${firstFrame.toFixed(0)} ms after navigation; a frame takes ` +
              `${(frameTime.ms / Math.max(1, frameTime.n)).toFixed(2)} ms of script (${frameTime.n} frames); download ` +
              `${mb(sizes.reduce((s, [, , z]) => s + z, 0))} MB gzipped (` +
              sizes.map(([f, raw, z]) => `${f} ${mb(raw)} → ${mb(z)} MB`).join(', ') + ')');
  const perFrame = (run) => (run.wall_seconds * 1e6) / run.frames;
  console.log(`web page: the game's own frame takes ${perFrame(summary).toFixed(1)} µs in the page` +
              (native ? `, ${perFrame(native).toFixed(1)} µs on the desktop (${(perFrame(summary) / perFrame(native)).toFixed(2)}×)` : '') +
              ` (the fastest of three minutes of seeded autoplay without picture)`);
  console.log('web page: passed');
} catch (error) {
  failed = true;
  console.error(`web page: FAILED: ${error.message}`);
  for (const p of problems) console.error(`  ${p}`);
} finally {
  await browser.close();
  server.close();
  backend.closeAllConnections();
  backend.close();
}
process.exit(failed ? 1 : 0);
