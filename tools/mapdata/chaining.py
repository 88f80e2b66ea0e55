"""Border pieces chained into as few open polylines as the network allows.

Pure logic: edges are pairs of hashable points. A connected network with k
points of odd degree needs k / 2 polylines (one if it has none); pairing the
odd points with virtual links and walking an Euler circuit gives exactly
that many, each edge drawn once.
"""


def chain(edges):
    """Polylines (lists of points) covering every edge exactly once."""
    adjacency = {}
    edge_list = []
    for a, b in edges:
        if a == b:
            continue
        k = len(edge_list)
        edge_list.append((a, b, False))
        adjacency.setdefault(a, []).append(k)
        adjacency.setdefault(b, []).append(k)
    # Components, each handled on its own.
    seen = set()
    polylines = []
    for start in sorted(adjacency, key=repr):
        if start in seen:
            continue
        component = []
        stack = [start]
        seen.add(start)
        while stack:
            v = stack.pop()
            component.append(v)
            for k in adjacency[v]:
                a, b, _ = edge_list[k]
                w = b if a == v else a
                if w not in seen:
                    seen.add(w)
                    stack.append(w)
        polylines.extend(_chain_component(component, adjacency, edge_list))
    return polylines


def _chain_component(vertices, adjacency, edge_list):
    odd = sorted((v for v in vertices if len(adjacency[v]) % 2), key=repr)
    adj = {v: list(adjacency[v]) for v in vertices}
    edges = {k: edge_list[k] for v in vertices for k in adjacency[v]}
    # Virtual links pair up the odd points; the walk is cut where it uses one.
    next_key = -1
    for i in range(0, len(odd), 2):
        a, b = odd[i], odd[i + 1]
        edges[next_key] = (a, b, True)
        adj[a].append(next_key)
        adj[b].append(next_key)
        next_key -= 1
    used = set()
    start = odd[0] if odd else vertices[0]
    # Hierholzer's algorithm, iterative.
    circuit = []  # list of (point, edge key taken to reach it)
    stack = [(start, None)]
    position = {v: 0 for v in adj}
    while stack:
        v, via = stack[-1]
        while position[v] < len(adj[v]) and adj[v][position[v]] in used:
            position[v] += 1
        if position[v] == len(adj[v]):
            circuit.append(stack.pop())
            continue
        k = adj[v][position[v]]
        used.add(k)
        a, b, _ = edges[k]
        stack.append((b if a == v else a, k))
    circuit.reverse()
    # Split the circuit at virtual links.
    lines, current = [], [circuit[0][0]]
    for v, via in circuit[1:]:
        if edges[via][2]:
            if len(current) > 1:
                lines.append(current)
            current = [v]
        else:
            current.append(v)
    if len(current) > 1:
        lines.append(current)
    # A circuit cut at virtual links may start and end in the same real run.
    if odd and len(lines) > 1 and edges[circuit[1][1]][2] is False and lines[-1][-1] == lines[0][0] \
            and not edges[circuit[-1][1]][2]:
        lines[0] = lines[-1] + lines[0][1:]
        lines.pop()
    return lines
