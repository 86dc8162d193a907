// Debian's chromium, headless, driven by playwright-core: found on PATH or named by the setting
// MORROWGATE_CHROMIUM, started with a fresh profile (playwright-core makes a new --user-data-dir for
// every launch) and with Chromium's own network traffic turned off, which a closed network refuses.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const chromiumNames = ['chromium', 'chromium-browser'];

export function chromiumPath() {
  if (process.env.MORROWGATE_CHROMIUM) return process.env.MORROWGATE_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of chromiumNames) {
      const candidate = join(folder, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error('chromium is not on PATH; install it or set MORROWGATE_CHROMIUM to its path');
}

export function launchBrowser() {
  // Chromium's sandbox cannot start as root; playwright-core then passes --no-sandbox. Any other
  // user keeps the sandbox.
  const root = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !root,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}
