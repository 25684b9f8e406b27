// The node build of the headless game against the native one: for scripts that reach the menus,
// the duel and its adverts, the driving stage and the store, and a short autoplay, its trace must
// be byte for byte the recorded one, which the native suite (RecordedTraces_test) holds the native
// build to.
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

const kRuns = [
  scriptRun('boot_to_duel'),        // splash, menus, the character screen, into a duel
  scriptRun('duel_win'),            // slaps, the ragdolls' physics, the win booked in the store
  scriptRun('character_purchase'),  // a purchase and its dialogs
  scriptRun('revive_yes'),          // a knock-out revived by a rewarded video
  scriptRun('stage_traffic'),       // the driving stage's vehicle physics and traffic
  {name: 'autoplay', args: ['--autoplay', '3', '--seed', '1']},
];

function run(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ['--no-experimental-fetch', kGame, ...args], {cwd: kRepo});
    const out = [], err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (status) => resolve({status, out: Buffer.concat(out).toString(), err: Buffer.concat(err).toString()}));
  });
}

// Where two traces first part, with the line from each.
function firstDifference(expected, actual) {
  const a = expected.split('\n'), b = actual.split('\n');
  for (let i = 0; ; ++i) {
    if (a[i] !== b[i]) return `line ${i + 1}\n  recorded: ${a[i] ?? '<end>'}\n  node:     ${b[i] ?? '<end>'}`;
  }
}

test('the node build traces as the native build does', {concurrency: true}, async (t) => {
  assert.ok(fs.existsSync(kGame), `no ${kGame}: build the web preset first`);
  for (const {name, args} of kRuns) {
    t.test(name, async () => {
      const recorded = fs.readFileSync(path.join(kScenario, 'traces', `${name}.trace`), 'utf8');
      const result = await run(args);
      assert.equal(result.status, 0, result.err);
      assert.ok(result.out === recorded, firstDifference(recorded, result.out));
    });
  }
});
