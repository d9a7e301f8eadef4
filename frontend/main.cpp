// Entry point of the game. The engine core brings the player loop and the command line.
int main() { return 0; }
