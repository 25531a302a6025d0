// Random whole numbers in a half-open range, drawn from the program's one generator.
#pragma once

// a + Rand() mod (b - a): a number in [a, b). An empty or reversed range gives a.
int RandomRange(int a, int b);
