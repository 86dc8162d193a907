// The page's footer names the release that the repository's VERSION file holds, in either language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { eventually } from './support/guarded_page.mjs';
import { repositoryRoot } from './support/native.mjs';
import { describeEachWay } from './support/page_ways.mjs';

const version = readFileSync(join(repositoryRoot, 'VERSION'), 'utf8').trim();

describeEachWay('the footer', ({ open }) => {
  for (const lang of ['zh', 'en']) {
    test(`names the release ${version} (lang=${lang})`, async () => {
      await open(`view=round&lang=${lang}`, async (page) => {
        await eventually(async () => {
          assert.equal(await page.getByRole('contentinfo').textContent(), `Morrowgate ${version}`);
        });
      });
    });
  }
});
