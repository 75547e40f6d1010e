const TOURNAMENT_BOARD = '1';
const QUICK_BATTLE = '1';
const TOURNAMENT_KINDS = 3;
const WEEK_SECONDS = 7 * 24 * 3600;
const FIRST_MONDAY = Date.UTC(2024, 0, 1) / 1000;

/** One tournament follows another every Monday, so there is always one to play. */
function tournament() {
  const elapsed = Math.trunc(Date.now() / 1000) - FIRST_MONDAY;
  const week = Math.trunc(elapsed / WEEK_SECONDS);
  const row = (number) => 1 + (number % TOURNAMENT_KINDS);
  return [week + 1, row(week), row(week + 1), WEEK_SECONDS - (elapsed % WEEK_SECONDS)].join('-');
}

/** Leaderboards, the tournament's schedule and the search for a profile that the AI can play. */
function rankingRoutes({ players }) {
  function leaderBoard({ board, rows, id }) {
    const key = board === TOURNAMENT_BOARD ? 'wt_trophy' : 'trophy';
    const ranked = players
      .all()
      .filter(({ profile }) => profile[key] > 0)
      .sort((a, b) => b.profile[key] - a.profile[key]);
    const top = ranked
      .slice(0, Number(rows))
      .map(({ profile }) => ({ name: profile.name, trophy: profile[key], xp: profile.xp, avatar_no: profile.avatar_no }));
    return [{ myRank: ranked.findIndex(({ _id }) => _id === id) + 1 }, ...top];
  }

  // The made-up players own no cards, so only people who have really played are offered.
  function findOpponent({ score, range, query }) {
    const key = query.get('operation') === QUICK_BATTLE ? 'trophy' : 'wt_trophy';
    const near = players.all().filter(({ profile }) => profile.deck_data && Math.abs(profile[key] - score) <= score * range);
    return near[Math.floor(Math.random() * near.length)]?._id ?? 'none';
  }

  function recordScore({ body }) {
    const player = players.get(body._id);
    if (!player) return 'none';
    player.profile.trophy = Number(body.trophy) || 0;
    // The record carries 0 here after any battle outside the tournament, and also after one lost down to nothing.
    if (body.wt_trophy > 0) player.profile.wt_trophy = body.wt_trophy;
    players.save();
    return 'ok';
  }

  return [
    ['GET leader_board/:board/:rows/:id', leaderBoard],
    ['GET tournament', tournament],
    ['GET find_opp/:score/:range', findOpponent],
    ['PUT game_over', recordScore],
  ];
}

module.exports = { rankingRoutes };
