// The game executable: everything happens in the program entry of the core.
int GameMain(int argc, char** argv);

int main(int argc, char** argv) { return GameMain(argc, argv); }
