/* The floor for a start-up: the least an ncurses program does before its
   first screen is complete. The marker text lets the harness see that
   screen arrive. */
#include <curses.h>

int main(void) {
    initscr();
    mvaddstr(LINES - 1, 0, "bare ncurses ready");
    refresh();
    endwin();
    return 0;
}
