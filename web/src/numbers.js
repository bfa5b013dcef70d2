// Numbers as the commands write them: the shortest decimal that reads back
// to the same single-precision float.
export function floatText(value) {
  if (value === null || value === undefined) return '–';
  if (!Number.isFinite(value)) return String(value);
  for (let digits = 1; digits <= 9; ++digits) {
    const text = value.toPrecision(digits);
    if (Math.fround(Number(text)) === value) return String(Number(text));
  }
  return String(value);
}

// What a field holds as a number: NaN when it is empty or not a number, so
// the library's input checks name it.
export function fieldNumber(text) {
  return String(text).trim() === '' ? NaN : Number(text);
}
