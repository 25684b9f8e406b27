// The node build of the headless game against the native one: its trace must be byte for byte the
// recorded one, which the native suite (RecordedTraces_test) holds the native build to, so no
// native build is needed here.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {kRepo, kWebBuild} from './support/phone.mjs';

const kGame = path.join(kWebBuild, 'slapduel_node.js');
const kScenario = path.join(kRepo, 'tests/scenario');

function scriptRun(name) {
  const script = path.join(kScenario, 'scripts', `${name}.script`);
  const seed = /^# seed: (\d+)/.exec(fs.readFileSync(script, 'utf8'))?.[1] ?? '1';
  return {name, args: ['--script', script, '--seed', seed]};
}

// Every scenario script, as record-traces.sh runs them (they cover the menus, the duel and its
// adverts, purchases, the driving stage and the store), and a short autoplay session.
const kRuns = [
  ...fs.readdirSync(path.join(kScenario, 'scripts'))
      .filter((file) => file.endsWith('.script'))
      .sort()
      .map((file) => scriptRun(path.basename(file, '.script'))),
  {name: 'autoplay', args: ['--autoplay', '3', '--seed', '1', '--trace']},
];

function run(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ['--no-experimental-fetch', kGame, ...args], {cwd: kRepo});
    const out = [], err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on(
        'close',
        (status) =>
            resolve({status, out: Buffer.concat(out).toString(), err: Buffer.concat(err).toString()}));
  });
}

// Where two traces first part, with the line from each.
function firstDifference(expected, actual) {
  const a = expected.split('\n'), b = actual.split('\n');
  const i = a.findIndex((line, at) => line !== b[at]);
  const at = i >= 0 ? i : a.length;
  return `line ${at + 1}\n  recorded: ${a[at] ?? '<end>'}\n  node:     ${b[at] ?? '<end>'}`;
}

test('the node build traces as the native build does', {concurrency: 6}, async (t) => {
  assert.ok(fs.existsSync(kGame), `no ${kGame}: build the web preset first`);
  await Promise.all(kRuns.map(({name, args}) => t.test(name, async () => {
    const recorded = fs.readFileSync(path.join(kScenario, 'traces', `${name}.trace`), 'utf8');
    const result = await run(args);
    assert.equal(result.status, 0, result.err);
    if (result.out !== recorded) assert.fail(`the traces part at ${firstDifference(recorded, result.out)}`);
  })));
});
