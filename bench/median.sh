# shellcheck shell=bash
# The benchmark scripts' one median: of the numbers on standard input, one a
# line; the mean of the middle two for an even count.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
