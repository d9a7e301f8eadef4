#include "online/CrossPromo.h"

std::string CrossPromo::GameName(Game game) {
    switch (game) {
    case Game::Pictogrid:
        return "Pictogrid";
    case Game::WordGrove:
        return "WordGrove";
    case Game::LetterFall:
        return "LetterFall";
    case Game::TileHarbor:
        return "TileHarbor";
    case Game::QuizMeadow:
        return "QuizMeadow";
    case Game::ClueLantern:
        return "ClueLantern";
    case Game::WordOrchard:
        return "WordOrchard";
    case Game::PuzzleKite:
        return "PuzzleKite";
    case Game::LetterLoom:
        return "LetterLoom";
    case Game::GridHarvest:
        return "GridHarvest";
    case Game::SpellPebble:
        return "SpellPebble";
    }
    return std::to_string(static_cast<int>(game));
}
