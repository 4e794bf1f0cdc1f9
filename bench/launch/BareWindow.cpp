// The yardstick for the game's launch and memory: a window of its size that shows one line of text and ends.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 530, 942, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf", 28);
  if (!renderer || !font) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "青崖岁录", {255, 255, 255, 255});
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &line->clip_rect);
  SDL_RenderPresent(renderer);
  std::_Exit(0);
}
