// A power history pasted on the page: a line per time, `days QLIN [TWALL]`,
// the numbers separated by spaces, tabs or commas, in the case's units; `#`
// begins a comment. The page reads each line's numbers into the times and a
// list per input; whether the history makes a life (times that increase,
// lists of one value per time, no negative heat rate) the library judges.
// The case inputs a line gives after its day, in order.
export const historyInputs = ['QLIN', 'TWALL'];

const decimal = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

// A line's data (what comes before any '#') as its words with the
// separators between them at the odd positions, and its comment.
function lineParts(line) {
  const hash = line.indexOf('#');
  const data = hash < 0 ? line : line.slice(0, hash);
  return { parts: data.split(/([\s,]+)/), comment: hash < 0 ? '' : line.slice(hash) };
}

const wordsOf = (parts) => parts.filter((part, i) => i % 2 === 0 && part !== '');

// Why a line's words are no line of a history, or '' when they are one.
function unreadable(words) {
  const word = words.find((w) => !decimal.test(w));
  if (word !== undefined) return `"${word}" is not a number`;
  if (words.length > historyInputs.length + 1) {
    return `${words.length} numbers, where a line holds days, ${historyInputs.join(' and optionally ')}`;
  }
  return '';
}

// The history of a text: {times, inputs: {NAME: [a value per line that
// gives it]}}, or {error} naming the first line whose words are not numbers.
export function readHistory(text) {
  const times = [];
  const inputs = {};
  for (const [index, line] of text.split('\n').entries()) {
    const words = wordsOf(lineParts(line).parts);
    if (words.length === 0) continue;
    const why = unreadable(words);
    if (why) return { error: `line ${index + 1} of the history: ${why}` };
    times.push(Number(words[0]));
    words.slice(1).forEach((word, i) => (inputs[historyInputs[i]] ??= []).push(Number(word)));
  }
  return { times, inputs };
}

// The history with each input of a line that reads converted by
// `convert(name, text)`, its day, separators and comment as they were; a
// line that does not read stays as it is.
export function convertedHistory(text, convert) {
  const convertLine = (line) => {
    const { parts, comment } = lineParts(line);
    if (unreadable(wordsOf(parts))) return line;
    let column = 0;
    const converted = parts.map((part, i) => {
      if (i % 2 === 1 || part === '') return part;
      const name = historyInputs[column++ - 1];
      return name ? convert(name, part) : part;
    });
    return converted.join('') + comment;
  };
  return text.split('\n').map(convertLine).join('\n');
}
