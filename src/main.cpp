// Composition root of the game; replaced by the app root as subsystem 1 lands.
int main() { return 0; }
