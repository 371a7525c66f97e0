// Reads the printed-page layout of the pinned quran-meta package (Hafs) and
// writes it as plain UTF-8 TSV for qalamora-data, which checks and writes the
// Mushaf files. Each line: kind, number, surah, verse (kind is page, juz,
// quarter or sajdah); "surah" lines: surah, Arabic name.
//
// usage: node extract_mushaf.mjs NODE_MODULES OUT_FILE
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, out] = process.argv.slice(2);
if (!modules || !out) {
  console.error("usage: node extract_mushaf.mjs NODE_MODULES OUT_FILE");
  process.exit(2);
}

const meta = await import(pathToFileURL(path.join(modules, "quran-meta/dist/hafs.js")).href);
const rows = [];
// Each list starts with a placeholder at index 0 (and may end with the end of the text).
const starts = (kind, list, count) => {
  for (let n = 1; n <= count; n++) rows.push([kind, n, ...meta.findSurahAyahByAyahId(list[n])]);
};
starts("page", meta.PageList, 604);
starts("juz", meta.JuzList, 30);
starts("quarter", meta.HizbQuarterList, 240);
meta.SajdaList.forEach((id, i) => {
  const ayah = Array.isArray(id) ? id[0] : id;
  rows.push(["sajdah", i + 1, ...meta.findSurahAyahByAyahId(ayah)]);
});
for (let s = 1; s <= 114; s++) rows.push(["surah", s, meta.SurahList[s][4]]);
fs.writeFileSync(out, rows.map((r) => r.join("\t") + "\n").join(""));
