/** Feedback and analytics records, each appended to a file in the state folder. */
function reportRoutes({ report }) {
  const keep = (kind) => ({ query, body }) => {
    report(kind, { name: query.get('filename') ?? undefined, record: body });
    return 'ok';
  };
  return [
    ['PUT feedback', keep('feedback')],
    ['PUT analytics', keep('analytics')],
  ];
}

module.exports = { reportRoutes };
